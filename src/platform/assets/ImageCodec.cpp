/*
 * Decodes PNG and JPEG bytes into pictures of 0xAARRGGBB words. decodeImage picks the codec from
 * the leading bytes, and each codec reads the header, asks imageSizeSupported, and only then
 * allocates the pixels. The PNG path learns of failures from return values. The JPEG path leaves
 * libjpeg by a long jump, which is why its state is held on the heap by decodeJpeg and its
 * decoding runs in a separate function.
 */
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <jpeglib.h>
#include <png.h>

#include "platform/assets/Image.h"

namespace platform {
namespace {

std::string tooLarge(const char* codec, uint64_t width, uint64_t height) {
    return std::string(codec) + ": picture too large (" + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most " + std::to_string(maxImageSide) + " a side and " + std::to_string(maxImagePixels) +
           " in all)";
}

// Uses libpng's simplified API in two steps: begin reads the header into img, and finish converts
// the pixels to whatever img.format was set to in between.
std::optional<Image> decodePng(const std::vector<uint8_t>& bytes, std::string* error) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        if (error) *error = std::string("PNG: ") + img.message;
        return std::nullopt;
    }
    if (!imageSizeSupported(img.width, img.height)) {
        // After a successful begin, img owns libpng memory that finish would normally release, so
        // leaving before finish has to free it.
        png_image_free(&img);
        if (error) *error = tooLarge("PNG", img.width, img.height);
        return std::nullopt;
    }
    // Decoded straight into the picture's pixels: bytes B, G, R, A (A, R, G,
    // B on a big-endian machine) are the word 0xAARRGGBB in memory.
    img.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Image out(static_cast<int>(img.width), static_cast<int>(img.height));
    // A row stride of 0 means tightly packed rows, which is how Image stores them. No background
    // colour is needed because the format keeps alpha.
    if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
        if (error) *error = std::string("PNG: ") + img.message;
        png_image_free(&img);
        return std::nullopt;
    }
    return out;
}

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to mgr, and jpegFail casts it to
    // the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit never returns to it. The text is formatted into JpegError
// before the jump, so it outlives the decompressor.
void jpegFail(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    std::longjmp(e->jump, 1);
}

// Drops warnings and trace messages, which libjpeg's default handler would print to stderr.
void jpegQuiet(j_common_ptr, int) {}

// Decoded state lives behind a pointer that never changes: locals changed
// after setjmp are indeterminate after the jump back.
struct JpegState {
    std::vector<uint8_t> row;
    Image out;
    bool tooLarge = false;
    uint64_t width = 0, height = 0;
};

// Holds no object with a destructor in its own frame, so the jump back from
// the library's error handler skips nothing.
bool jpegDecodeInto(const std::vector<uint8_t>& bytes, JpegState* st, JpegError* jerr) {
    jpeg_decompress_struct cinfo;
    // Fills in every default handler, so the two replacements have to come after it.
    cinfo.err = jpeg_std_error(&jerr->mgr);
    jerr->mgr.error_exit = jpegFail;
    jerr->mgr.emit_message = jpegQuiet;
    // Gives 0 when the jump is set and 1 when jpegFail comes back here. It stands before the first
    // call on cinfo that may fail.
    if (setjmp(jerr->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header sets a default output colour space, so this comes after it and before
    // decompression starts. The loop below relies on three bytes per pixel.
    cinfo.out_color_space = JCS_RGB;
    if (!imageSizeSupported(cinfo.image_width, cinfo.image_height)) {
        st->width = cinfo.image_width;
        st->height = cinfo.image_height;
        jpeg_destroy_decompress(&cinfo);
        st->tooLarge = true;
        return false;
    }
    jpeg_start_decompress(&cinfo);
    st->out = Image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    st->row.resize(static_cast<size_t>(cinfo.output_width) * cinfo.output_components);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW r = st->row.data();
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        size_t y = cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &r, 1);
        for (size_t x = 0; x < cinfo.output_width; ++x) {
            const uint8_t* p = &st->row[x * 3];
            // JPEG has no alpha, so each pixel is made opaque: R 255, G 128, B 0 becomes
            // 0xFFFF8000.
            st->out.pixels[y * cinfo.output_width + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

std::optional<Image> decodeJpeg(const std::vector<uint8_t>& bytes, std::string* error) {
    auto st = std::make_unique<JpegState>();
    auto jerr = std::make_unique<JpegError>();
    jerr->message[0] = 0;
    if (!jpegDecodeInto(bytes, st.get(), jerr.get())) {
        if (error) *error = st->tooLarge ? tooLarge("JPEG", st->width, st->height) : std::string("JPEG: ") + jerr->message;
        return std::nullopt;
    }
    // The move is explicit because out is a member, not a local; without it all the pixels would
    // be copied.
    return std::move(st->out);
}

}  // namespace

// The sides are tested first, so the product is at most 2^28 and cannot overflow. 16384 x 4096 is
// exactly 2^26 and passes; 8193 x 8192 has allowed sides but too many pixels.
bool imageSizeSupported(uint64_t width, uint64_t height) {
    // Pictures beyond this are refused before any memory is spent on them.
    return width > 0 && height > 0 && width <= maxImageSide && height <= maxImageSide &&
           width * height <= maxImagePixels;
}

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error) {
    static const uint8_t pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested before the bytes, so an empty or short buffer falls through to the
    // error and is not read past its end.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSig, 8) == 0) return decodePng(bytes, error);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return decodeJpeg(bytes, error);
    if (error) *error = "not a PNG or JPEG picture";
    return std::nullopt;
}

}  // namespace platform
