#include "bake/Cache.h"

#include "bake/Files.h"
#include "bake/Text.h"
#include "runtime/library/AssetCodec.h"

#include <filesystem>

// Beside each product's file lies its record: a line of "kind size checksum extension", then the encoded asset.

namespace {

constexpr char RECORD[] = ".record";

std::string checksumText(std::string_view bytes) {
    return std::to_string(AssetCodec::checksum(bytes));
}

} // namespace

std::string Cache::keyOf(const Job& job) {
    return Text::digest(job.recipe) + "-" + std::to_string(AssetCodec::VERSION);
}

std::optional<Product> Cache::find(const std::string& key) const {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file(key), missing);
    if (missing || !std::filesystem::exists(file(key) + RECORD))
        return std::nullopt;
    // The library's copy of a product is a link to it, so a change made there in place, which can keep the size, is
    // made here too. The record is written after the product, and so a product changed since is newer than it.
    if (std::filesystem::last_write_time(file(key), missing) > std::filesystem::last_write_time(file(key) + RECORD))
        return std::nullopt;
    const std::string record = Files::read(file(key) + RECORD);
    const std::size_t lineEnd = record.find('\n');
    const std::vector<std::string> head = Text::split(record.substr(0, lineEnd));
    const std::string encoded = record.substr(lineEnd + 1);
    if (head.size() < 3 || head[1] != std::to_string(size) || head[2] != checksumText(encoded))
        return std::nullopt;

    Product product{.extension = head.size() > 3 ? head[3] : ""};
    if (head[0] == "0")
        product.asset = AssetCodec::decode<PictureAsset>(encoded);
    else if (head[0] == "1")
        product.asset = AssetCodec::decode<SoundAsset>(encoded);
    else
        product.asset = AssetCodec::decode<FileAsset>(encoded);
    return product;
}

void Cache::store(const std::string& key, const Product& product) const {
    const std::string encoded = std::visit([](const auto& asset) { return AssetCodec::encode(asset); }, product.asset);
    Files::write(file(key), product.bytes);
    Files::write(file(key) + RECORD, std::to_string(product.asset.index()) + " " +
                                         std::to_string(product.bytes.size()) + " " + checksumText(encoded) + " " +
                                         product.extension + "\n" + encoded);
}
