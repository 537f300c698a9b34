package isle.bonbon;

/** Reports on the banner. */
public final class ADBannerManager {
    private ADBannerManager() {}

    /** It is loaded and showing, so the game makes room for it. */
    public static native void onBannerSuccess();

    /** The player has closed it, and the app has taken it away. */
    public static native void onBannerClose();
}
