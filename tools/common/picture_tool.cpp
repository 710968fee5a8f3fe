/*
 * Turns a photo into the picture file of a personal word. It checks the arguments and derives the
 * file's base name from the word, then reads the photo with readPhoto, converts it with
 * photoPicture and encodes it with encodePcx. The bytes go to a temporary file that is renamed
 * into place. Exit status 2 means a usage error and 1 any failure, with the reason on err. Status
 * 0 means the file was written, and a one-line summary goes to out.
 */
#include "tools/common/picture_tool.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "play/picture_files.h"
#include "tools/common/photo_picture.h"

namespace tolimbo {

int runPictureTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string dir = ".";
    // Only two words, or two followed by "-o DIR", are accepted, so "-o" in any other position is
    // a usage error.
    if (args.size() == 4 && args[2] == "-o") {
        dir = args[3];
    } else if (args.size() != 2) {
        err << "usage: tolimbo-picture PHOTO WORD [-o DIR]\n";
        return 2;
    }
    // The word is checked before the photo is read, so a word with no usable letters fails without
    // decoding anything.
    const std::string base = pictureFileBaseName(args[1]);
    if (base.empty()) {
        err << "tolimbo-picture: \"" << args[1] << "\" has no letters for a file name\n";
        return 1;
    }
    std::string error;
    auto photo = readPhoto(args[0], error);
    if (!photo) {
        err << "tolimbo-picture: " << args[0] << ": " << error << "\n";
        return 1;
    }
    const PcxPicture picture = photoPicture(*photo);
    const std::string bytes = encodePcx(picture);
    const std::filesystem::path path = std::filesystem::path(dir) / (base + ".p11");
    // Written beside its place and renamed over it: a failed write leaves no half file.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        std::error_code ec;
        // The rename is tried only when the stream is still good after close, and the comma
        // expression then tests the rename's error code. Either failure removes the temporary
        // file.
        if (!file || (std::filesystem::rename(temporary, path, ec), ec)) {
            std::filesystem::remove(temporary, ec);
            err << "tolimbo-picture: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    out << path.string() << ": " << picture.width << " x " << picture.height << ", palette " << picture.palette
        << ", background " << picture.background << "\n";
    return 0;
}

}  // namespace tolimbo
