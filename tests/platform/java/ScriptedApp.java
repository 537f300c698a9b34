import static java.nio.charset.StandardCharsets.UTF_8;

import isle.bonbon.Game;
import isle.bonbon.Requests;
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.ByteBuffer;
import java.util.HashSet;
import java.util.Set;

/** An app that runs the game by the commands on its input, and prints what the game asks of it. */
public final class ScriptedApp {
    private static final PrintStream out = new PrintStream(System.out, true, UTF_8);
    private static final Set<String> failing = new HashSet<>();
    private static boolean appOpened = false;

    public static void main(String[] arguments) throws Exception {
        Game.load();
        Requests.listener = request -> {
            out.println(request);
            appOpened |= request.startsWith("onApp ") || request.startsWith("onDownApp ");
            if (failing.contains(request)) throw new UnsupportedOperationException("no \ud83c\udf6d today");
        };
        var input = new BufferedReader(new InputStreamReader(System.in, UTF_8));
        for (String line; (line = input.readLine()) != null;) attempt(line.split("\t", -1));
    }

    private static void attempt(String... words) {
        try {
            run(words);
        } catch (IllegalStateException refusal) {
            out.println("refused: " + refusal.getMessage());
        } catch (ReflectiveOperationException | InterruptedException error) {
            throw new AssertionError(error);
        }
    }

    private static void run(String[] words) throws ReflectiveOperationException, InterruptedException {
        switch (words[0]) {
            case "launch" -> Game.launch(number(words[1]), number(words[2]), 0, words[3], words[4], words[5]);
            case "step" -> step(number(words[1]));
            case "tap" -> tap(words);
            case "open-app" -> tapUntilAnAppOpens(words);
            case "draw" -> draw(number(words[1]));
            case "set" -> System.setProperty(words[1], words[2]);
            case "fail" -> failing.add(words[1]);
            case "call" -> call(words);
            case "step-elsewhere" -> {
                var other = new Thread(() -> attempt("step", "1"));
                other.start();
                other.join();
            }
            default -> throw new IllegalArgumentException(words[0]);
        }
    }

    private static int number(String word) {
        return Integer.parseInt(word);
    }

    private static void step(int count) {
        for (int done = 0; done < count; ++done) Game.step();
    }

    private static void tap(String[] words) {
        for (int phase : new int[] {Game.TOUCH_DOWN, Game.TOUCH_UP}) {
            Game.touch(phase, Float.parseFloat(words[1]), Float.parseFloat(words[2]));
            Game.step();
        }
    }

    // The lists and the icons come in real time.
    private static void tapUntilAnAppOpens(String[] words) throws InterruptedException {
        for (int tries = 0; tries < 3000 && !appOpened; ++tries) {
            tap(words);
            Thread.sleep(10);
        }
    }

    private static void draw(int pixels) {
        var window = ByteBuffer.allocateDirect(4 * pixels);
        Game.draw(window);
        var colours = new HashSet<Integer>();
        while (window.hasRemaining()) colours.add(window.getInt());
        out.println(colours.size() > 1000 ? "drew a picture" : "drew next to nothing");
    }

    // call CLASS METHOD [TEXT]
    private static void call(String[] words) throws ReflectiveOperationException {
        var owner = Class.forName("isle.bonbon." + words[1]);
        if (words.length == 3) {
            owner.getMethod(words[2]).invoke(null);
        } else {
            owner.getMethod(words[2], String.class).invoke(null, words[3]);
        }
    }
}
