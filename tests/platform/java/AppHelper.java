package isle.bonbon;

/** The least that an app can provide, with one answer that is null and one method of the wrong shape. */
public final class AppHelper {
    public static String getLanguage() {
        return null;
    }

    public static int getBannerHeight() {
        return 90;
    }

    public static void showSplash() {
        ADSplashActivity.onSplashClose();
    }

    public static void onAllInit() {
        System.out.println("onAllInit");
    }
}
