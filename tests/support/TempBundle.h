#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "common/Release.h"
#include "framework/ResourceFork.h"
#include "framework/Testing.h"

namespace testsupport {

// A bundle in a temporary folder that the framework takes as the running application's:
// <root>/Talvaro.app/Contents/MacOS/<program>. Nothing but the folders is made until asked.
class TempBundle {
public:
    TempBundle()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "talvaro-bundle-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        contents_ = root_ / "Talvaro.app" / "Contents";
        std::filesystem::create_directories(contents_ / "MacOS");
        makeCurrent();
    }
    ~TempBundle()
    {
        framework::testing::SetApplicationFile("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempBundle(const TempBundle&) = delete;
    TempBundle& operator=(const TempBundle&) = delete;

    // The framework takes this bundle's executable as the application's again.
    void makeCurrent() const { framework::testing::SetApplicationFile((contents_ / "MacOS" / programName()).string()); }

    static std::string programName() { return kRelease12 ? "Talvaro" : "Talvaro-1.1"; }

    std::filesystem::path resources() const { return contents_ / "Resources"; }
    void makeResources() const { std::filesystem::create_directories(resources()); }

    void writeResource(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        makeResources();
        std::ofstream out(resources() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void removeResource(const std::string& name) const { std::filesystem::remove(resources() / name); }

    // Release 1.1's resource fork, beside the executable's name.
    std::string forkName() const { return programName() + ".rsrc"; }
    void writeFork(const std::vector<framework::ResourceToWrite>& resources) const
    {
        writeResource(forkName(), framework::WriteResourceFile(resources));
    }

private:
    std::filesystem::path root_, contents_;
};

// A small picture encoded as a JPEG file would hold it.
inline std::vector<std::uint8_t> JpegBytes(int width = 24, int height = 16)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

inline const std::uint32_t kJpegType = framework::ResourceFork::fourCC("JPEG");

} // namespace testsupport
