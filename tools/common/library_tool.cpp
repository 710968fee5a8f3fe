/*
 * A command-line tool over picture libraries: create builds one from files, stamping each with its
 * modification time; list prints the directory; extract copies one member out. runLibraryTool
 * dispatches on args[0], the command, with the program name already removed, and checks the
 * argument count. It returns 0 on success, 1 on a failure reported on err, and 2 after printing
 * the usage.
 */
#include "tools/common/library_tool.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include "media/pcx.h"
#include "media/picture_library.h"
#include "tools/common/library_writer.h"

namespace tolimbo {

namespace {

constexpr const char* kUsage =
    "usage: tolimbo-library create LIB FILE...\n"
    "       tolimbo-library list LIB\n"
    "       tolimbo-library extract LIB MEMBER [-o FILE]\n";

// Returns nothing when the file will not open or the read goes bad; an empty file gives an empty
// string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return data;
}

bool writeFile(const std::filesystem::path& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing before the test makes a failed final flush count as a write failure.
    out.close();
    return static_cast<bool>(out);
}

// args[1] is the library and every later argument is a member file. The first unreadable file
// stops the whole run before anything is written. Members are named by their file name alone, with
// directories dropped.
int create(const std::vector<std::string>& args, std::ostream& err) {
    std::vector<LibraryMemberFile> members;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::filesystem::path path = args[i];
        auto data = readFile(path);
        std::error_code ec;
        const auto when = std::filesystem::last_write_time(path, ec);
        if (!data || ec) {
            err << "tolimbo-library: cannot read " << args[i] << "\n";
            return 1;
        }
        const DosStamp stamp = dosStamp(when);
        members.push_back({path.filename().string(), std::move(*data), stamp.date, stamp.time});
    }
    std::string error;
    auto library = buildPictureLibrary(members, error);
    if (!library) {
        err << "tolimbo-library: " << error << "\n";
        return 1;
    }
    if (!writeFile(args[1], *library)) {
        err << "tolimbo-library: cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}

// The library's bytes, checked; nothing (and a message) when it is none.
std::optional<std::string> readLibrary(const std::string& name, std::ostream& err) {
    auto data = readFile(name);
    if (!data) {
        err << "tolimbo-library: cannot read " << name << "\n";
        return std::nullopt;
    }
    if (!openPictureLibrary(asBytes(*data))) {
        err << "tolimbo-library: " << name << " is not a picture library, or is damaged\n";
        return std::nullopt;
    }
    return data;
}

// DOS dates hold years since 1980, the month and the day in bits 9-15, 5-8 and 0-4. Times hold the
// hour, minute and half-seconds in bits 11-15, 5-10 and 0-4. Time 0x6C2F prints as 13:33:30.
std::string dosDateTimeText(std::uint16_t date, std::uint16_t time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 1980 + (date >> 9), (date >> 5) & 15, date & 31,
                  time >> 11, (time >> 5) & 63, (time & 31) * 2);
    return text;
}

int list(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto data = readLibrary(args[1], err);
    if (!data) return 1;
    // readLibrary has already opened these bytes once, so this open succeeds.
    const PictureLibrary library = *openPictureLibrary(asBytes(*data));
    bool damaged = false;
    for (const LibraryEntry& entry : libraryDirectory(library)) {
        // Empty data for a member of nonzero length means its range falls outside the file.
        const bool inside = !memberData(library, entry).empty() || entry.length == 0;
        char line[96];
        std::snprintf(line, sizeof line, "%-12s %8u %8u  %s%s\n", memberFileName(entry.name).c_str(), entry.length,
                      entry.offset, dosDateTimeText(entry.date, entry.time).c_str(),
                      inside ? "" : "  (outside the file)");
        out << line;
        damaged = damaged || !inside;
    }
    // The listing is still printed in full, but any member outside the file makes the exit code 1.
    return damaged ? 1 : 0;
}

int extract(const std::vector<std::string>& args, std::ostream& err) {
    std::string output;
    // Only "extract LIB MEMBER" or that followed by "-o FILE" is accepted; four arguments get the
    // usage message.
    if (args.size() == 5 && args[3] == "-o") {
        output = args[4];
    } else if (args.size() != 3) {
        err << kUsage;
        return 2;
    }
    auto data = readLibrary(args[1], err);
    if (!data) return 1;
    const PictureLibrary library = *openPictureLibrary(asBytes(*data));
    auto entry = findLibraryMember(library, args[2], 6);
    if (!entry) {
        err << "tolimbo-library: no member " << args[2] << " in " << args[1] << "\n";
        return 1;
    }
    const auto bytes = memberData(library, *entry);
    if (bytes.empty() && entry->length != 0) {
        err << "tolimbo-library: " << memberFileName(entry->name) << " lies outside the file\n";
        return 1;
    }
    // With no -o, the member is written under its own file name in the current directory.
    if (output.empty()) output = memberFileName(entry->name);
    if (!writeFile(output, std::string(bytes.begin(), bytes.end()))) {
        err << "tolimbo-library: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runLibraryTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    // create needs at least the library name, list exactly one argument, and extract at least a
    // member name; extract checks its exact count itself.
    if (command == "create" && args.size() >= 2) return create(args, err);
    if (command == "list" && args.size() == 2) return list(args, out, err);
    if (command == "extract" && args.size() >= 3) return extract(args, err);
    err << kUsage;
    return 2;
}

}  // namespace tolimbo
