#include <csetjmp>
#include <cstdio>

#include "graphics/Codecs.h"

// It needs <cstdio> first.
#include <jpeglib.h>

namespace engine {
namespace {

// A progressive file can be made to take minutes by having thousands of scans.
constexpr int kMostScans = 100;

// One decoding. libjpeg reports by calling back, and the only way out of there is longjmp.
class JpegReader {
public:
    JpegReader() {
        state.err = jpeg_std_error(&errors);
        state.client_data = this;
        errors.error_exit = giveUp;
        // A warning means damaged or missing data, which libjpeg would paint grey.
        errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0) {
                giveUp(common);
            }
        };
        progress.progress_monitor = [](j_common_ptr common) {
            if (readerOf(common).state.input_scan_number > kMostScans) {
                giveUp(common);
            }
        };
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&state); }

    bool read(std::string_view bytes, Image& image) {
        if (setjmp(escape)) {
            return false;
        }
        jpeg_create_decompress(&state);
        state.progress = &progress;
        jpeg_mem_src(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&state, TRUE);
        if (state.image_width > Image::kLargestSide || state.image_height > Image::kLargestSide) {
            return false;
        }
        state.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&state);
        image = Image(static_cast<int>(state.output_width), static_cast<int>(state.output_height));
        while (state.output_scanline < state.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, static_cast<int>(state.output_scanline)));
            jpeg_read_scanlines(&state, &row, 1);
        }
        return true;
    }

private:
    static JpegReader& readerOf(j_common_ptr common) { return *static_cast<JpegReader*>(common->client_data); }
    [[noreturn]] static void giveUp(j_common_ptr common) { std::longjmp(readerOf(common).escape, 1); }

    jpeg_decompress_struct state{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
};

}  // namespace

Image decodeJpeg(std::string_view bytes) {
    Image image;
    if (!bytes.starts_with("\xff\xd8") || !JpegReader().read(bytes, image)) {
        return {};
    }
    return image;
}

}  // namespace engine
