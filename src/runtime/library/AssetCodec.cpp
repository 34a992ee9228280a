/*
 * Turns library records into compact bytes and back, and sums bytes in pieces. The fields()
 * overloads hand a record's members in a fixed order to a Writer or a Reader, which choose a form
 * by type and come back to fields() for nested records. The bytes hold no names or types, so
 * reordering, adding or removing a member changes the format, and bytes encoded earlier no longer
 * decode as they should. A Reader throws LibraryError when bytes run short or are left over.
 */
#include "runtime/library/AssetCodec.h"

#include "runtime/library/Library.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace {

// Each record's fields are listed once, for writing and reading alike.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

// clang-format off
void fields(auto& io, Is<Point> auto& p) { io(p.x, p.y); }
void fields(auto& io, Is<Rect> auto& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Is<HitMask> auto& m) { io(m.columns, m.cells); }
void fields(auto& io, Is<Keyframe> auto& k) { io(k.frame, k.ease, k.pose); }
void fields(auto& io, Is<FrameAction> auto& a) { io(a.frame, a.kind, a.frames, a.sound); }
void fields(auto& io, Is<FrameLabel> auto& l) { io(l.name, l.frame); }
void fields(auto& io, Is<SoundAsset> auto& s) { io(s.name, s.file, s.kind, s.milliseconds); }
void fields(auto& io, Is<FileAsset> auto& f) { io(f.name, f.file, f.references); }
// clang-format on

void fields(auto& io, Is<PictureAsset> auto& p) {
    io(p.name, p.file, p.drawn, p.box, p.pixelWidth, p.pixelHeight, p.opaque, p.hitMask);
}

void fields(auto& io, Is<LayerAsset> auto& l) {
    io(l.kind, l.shows, l.name, l.firstFrame, l.lastFrame, l.pivot, l.colour, l.tintColour, l.additive, l.keys);
    // The kind has already gone through `io` above, so a Reader knows it by now and takes the same
    // branch as the Writer did. For other kinds these three members are not stored and keep their
    // defaults on reading.
    if (l.kind == LayerAsset::Kind::Text || l.kind == LayerAsset::Kind::Fill)
        io(l.area, l.size, l.align);
}

void fields(auto& io, Is<ClipAsset> auto& c) {
    io(c.name, c.frameCount, c.box, c.mask, c.pointer, c.labels, c.actions, c.layers);
}

// A field's place here is its bit in the flags byte of a stored pose, x being bit 0 and reveal bit
// 7. One byte has room for these eight and no more.
constexpr std::array POSE_FIELDS{&Pose::x,        &Pose::y,     &Pose::scaleX, &Pose::scaleY,
                                 &Pose::rotation, &Pose::alpha, &Pose::tint,   &Pose::reveal};

template <class T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;

class Writer {
public:
    std::string bytes;

    // The comma fold runs from left to right, which keeps the bytes in the order the fields are
    // listed.
    void operator()(const auto&... values) { (put(values), ...); }

private:
    template <class T>
    void raw(T value) {
        // The bytes go out in the machine's own order, and Reader::raw() takes them back the same
        // way.
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    /// Whole numbers take seven bits a byte, since nearly all of them are small.
    template <class T>
    void put(const T& value) {
        if constexpr (Whole<T>) {
            // The low seven bits go first, and a set top bit says that more follow: 300 becomes
            // 0xAC 0x02. A negative number wraps to a large unsigned one, so -1 takes five bytes
            // and turns back into -1 when cast on reading.
            auto rest = static_cast<std::uint32_t>(value);
            for (; rest >= 0x80; rest >>= 7)
                bytes += static_cast<char>(rest | 0x80);
            bytes += static_cast<char>(rest);
        } else {
            fields(*this, value);
        }
    }

    void put(double value) { raw(value); }

    void put(const std::string& text) {
        put(text.size());
        bytes += text;
    }

    void put(const std::optional<Rect>& rect) {
        put(rect.has_value());
        if (rect)
            put(*rect);
    }

    template <class T>
    void put(const std::vector<T>& items) {
        put(items.size());
        for (const T& item : items)
            put(item);
    }

    void put(const std::vector<bool>& bits) {
        put(bits.size());
        std::string packed((bits.size() + 7) / 8, '\0');
        // The lowest bit of a byte comes first. Ten bits take two bytes, and with bits 0 and 9 set
        // those are 0x01 and 0x02.
        for (std::size_t i = 0; i < bits.size(); ++i)
            packed[i / 8] = static_cast<char>(packed[i / 8] | bits[i] << i % 8);
        bytes += packed;
    }

    /// A bit for each field that differs from the plain pose, then those fields.
    void put(const Pose& pose) {
        // An index is kept rather than a pointer, since appending may move the string's storage. A
        // pose that differs only in x and scaleX gets the flags 0x05 and two floats, nine bytes in
        // all.
        const std::size_t flags = bytes.size();
        bytes += '\0';
        for (std::size_t i = 0; i < POSE_FIELDS.size(); ++i) {
            if (pose.*POSE_FIELDS[i] != Pose{}.*POSE_FIELDS[i]) {
                bytes[flags] = static_cast<char>(bytes[flags] | 1 << i);
                raw(static_cast<float>(pose.*POSE_FIELDS[i]));
            }
        }
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : myRest(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }
    // Bytes left over mean that the entry does not match the record, so they count as damage too.
    void finish() const { require(myRest.empty()); }

private:
    static void require(bool sound) {
        if (!sound)
            throw LibraryError("An entry of the game's library is damaged.");
    }

    // Every read passes through here, so the length check covers them all. The result is a view
    // into the caller's bytes, which must outlive the Reader.
    std::string_view take(std::size_t size) {
        require(size <= myRest.size());
        const std::string_view taken = myRest.substr(0, size);
        myRest.remove_prefix(size);
        return taken;
    }

    template <class T>
    T raw() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::uint32_t whole() {
        std::uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0 to 28 allow five bytes, enough for 32 bits; a sixth is refused.
            require(shift < 32);
            const auto byte = raw<std::uint8_t>();
            value |= (byte & 0x7fU) << shift;
            if (byte < 0x80)
                return value;
        }
    }

    template <class T>
    void get(T& value) {
        if constexpr (Whole<T>)
            value = static_cast<T>(whole());
        else
            fields(*this, value);
    }

    void get(double& value) { value = raw<double>(); }
    void get(std::string& text) { text = take(whole()); }

    void get(std::optional<Rect>& rect) {
        if (whole() != 0)
            get(rect.emplace());
    }

    template <class T>
    void get(std::vector<T>& items) {
        const std::size_t count = whole();
        // An item takes at least one byte, so a count above what is left must be wrong. Checking
        // first keeps a damaged count from asking resize() for a huge amount of memory.
        require(count <= myRest.size());
        items.resize(count);
        for (T& item : items)
            get(item);
    }

    void get(std::vector<bool>& bits) {
        const std::size_t count = whole();
        // Bits are packed eight to a byte, so the count may exceed the bytes left. Taking the
        // packed bytes before the resize does the checking here.
        const std::string_view packed = take((count + 7) / 8);
        bits.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            bits[i] = (packed[i / 8] >> i % 8 & 1) != 0;
    }

    void get(Pose& pose) {
        // Fields whose bit is clear are left alone, so the pose must come in with its default
        // values, as it does in a freshly made asset.
        const auto flags = raw<std::uint8_t>();
        for (std::size_t i = 0; i < POSE_FIELDS.size(); ++i) {
            if (flags >> i & 1)
                pose.*POSE_FIELDS[i] = raw<float>();
        }
    }

    std::string_view myRest;
};

} // namespace

namespace AssetCodec {

template <class Asset>
std::string encode(const Asset& asset) {
    Writer writer;
    writer(asset);
    // A member is not moved out by a plain return, so the move is spelled out to save a copy.
    return std::move(writer.bytes);
}

template <class Asset>
Asset decode(std::string_view bytes) {
    Asset asset;
    Reader reader(bytes);
    reader(asset);
    reader.finish();
    return asset;
}

// The template bodies are in this source file, so a new asset type needs a line of each kind here
// before other sources can link to its functions.
template std::string encode(const PictureAsset&);
template std::string encode(const ClipAsset&);
template std::string encode(const SoundAsset&);
template std::string encode(const FileAsset&);
template PictureAsset decode(std::string_view);
template ClipAsset decode(std::string_view);
template SoundAsset decode(std::string_view);
template FileAsset decode(std::string_view);

namespace {

// Takes at most the eight bytes of `word`; a shorter piece leaves the rest zero. Multiplying
// carries differences upward, and the final shift folds the high half into the low half, which is
// what value() keeps.
std::uint64_t mixed(std::uint64_t sum, const char* start, std::size_t size) {
    std::uint64_t word = 0;
    std::memcpy(&word, start, size);
    sum = (sum ^ word) * 0x9e3779b97f4a7c15;
    return sum ^ sum >> 32;
}

} // namespace

// The sum does not depend on where the input is cut: "ab" and then "cd" gives the same as "abcd".
// To that end a part word waits in myPiece until later bytes complete it, and on return fewer than
// WORD bytes are waiting.
void Checksum::add(std::string_view bytes) {
    if (myPieceSize > 0) {
        const std::size_t taken = std::min(WORD - myPieceSize, bytes.size());
        // An empty view may have a null pointer, which memcpy must not be given even for a size of
        // zero.
        if (taken > 0)
            std::memcpy(myPiece.data() + myPieceSize, bytes.data(), taken);
        myPieceSize += taken;
        bytes.remove_prefix(taken);
        if (myPieceSize < WORD)
            return;
        mySum = mixed(mySum, myPiece.data(), WORD);
        myPieceSize = 0;
    }
    for (; bytes.size() >= WORD; bytes.remove_prefix(WORD))
        mySum = mixed(mySum, bytes.data(), WORD);
    if (!bytes.empty())
        std::memcpy(myPiece.data(), bytes.data(), bytes.size());
    myPieceSize = bytes.size();
}

std::uint32_t Checksum::value() const {
    // A last word that is not whole counts as if the rest of it were zeros.
    return static_cast<std::uint32_t>(myPieceSize > 0 ? mixed(mySum, myPiece.data(), myPieceSize) : mySum);
}

std::uint32_t checksum(std::string_view bytes) {
    Checksum sum(bytes.size());
    sum.add(bytes);
    return sum.value();
}

} // namespace AssetCodec
