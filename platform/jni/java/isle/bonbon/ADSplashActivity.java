package isle.bonbon;

/** Reports on the splash ad. */
public final class ADSplashActivity {
    private ADSplashActivity() {}

    /** It is over, whether an ad was shown or not. This is the only way off the logo screen. */
    public static native void onSplashClose();
}
