package isle.bonbon;

/** Reports what is installed. */
public final class APPListManager {
    private APPListManager() {}

    /** The package names, joined by commas. Only now does the game ask the server for its other apps. */
    public static native void setAppList(String packages);
}
