package isle.bonbon;

import java.nio.ByteBuffer;

/**
 * Runs the game. These methods, and the reports of the other classes, must all be called on one thread; a call that is
 * out of place throws an IllegalStateException.
 */
public final class Game {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    private Game() {}

    /** Comes before any other call. */
    public static void load() {
        System.loadLibrary("bonbon");
    }

    /**
     * Starts the game, once for a process.
     *
     * @param notch how many pixels at the left of the window no button should lie in
     * @param resources the folder of the built resources
     * @param data a folder for the settings and the saved face
     * @param server the address of the maker's server: empty for none, null for the one that was built in
     */
    public static native void launch(int width, int height, int notch, String resources, String data, String server);

    /** Moves the game on by 1/60 s. */
    public static native void step();

    /** Fills a direct buffer with the window's pixels: RGBA, top row first. */
    public static native void draw(ByteBuffer pixels);

    /** One finger, in pixels from the bottom left. */
    public static native void touch(int phase, float x, float y);

    /** The back key has been released. */
    public static native void back();

    public static native void background();

    public static native void foreground();
}
