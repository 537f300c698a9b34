package isle.bonbon;

import java.util.function.Consumer;

/** Where the two sample helpers send what the game asks of them, in place of doing it. */
public final class Requests {
    /** Hears a method's name, followed by a space and its argument if it has one. */
    public static Consumer<String> listener = System.out::println;

    private Requests() {}

    static void note(String request) {
        listener.accept(request);
    }
}
