package isle.bonbon;

/** Where a photo goes, and what becomes of it. A real app replaces this sample. */
public final class PictureHelper {
    private PictureHelper() {}

    /** The full path of the PNG file to write, or empty text to save nothing. */
    public static String getSDPictures() {
        Requests.note("getSDPictures");
        return System.getProperty("bonbon.photo", "");
    }

    /** The file has been written: add it to the album. */
    public static void savePrintScreen() { Requests.note("savePrintScreen"); }

    /** The file has been written: offer to send it. */
    public static void sendEmailPrintScreen() { Requests.note("sendEmailPrintScreen"); }
}
