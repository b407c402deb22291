#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QColor>
#include <QImage>

// Pictures and scratch folders for the framework's file and resource tests.
namespace fwtest {

using Bytes = std::vector<std::uint8_t>;

// An encoded picture of a given size, made here so that no test depends on a file of the build.
inline Bytes imageBytes(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    const QByteArray& data = buffer.data();
    return Bytes(data.begin(), data.end());
}

inline Bytes jpegBytes(int width, int height) { return imageBytes(width, height, "JPEG"); }
inline Bytes pngBytes(int width, int height) { return imageBytes(width, height, "PNG"); }

// A fresh folder, removed with everything in it when the test ends.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "talvaro-fw-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file below the folder, making the folders on the way.
    std::string write(const std::string& relative, const Bytes& bytes) const
    {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file.string();
    }
    std::string makeFolder(const std::string& relative) const
    {
        const auto folder = path_ / relative;
        std::filesystem::create_directories(folder);
        return folder.string();
    }

private:
    std::filesystem::path path_;
};

inline Bytes textBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

} // namespace fwtest
