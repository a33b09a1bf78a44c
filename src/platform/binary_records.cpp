/*
 * Turns a binary record stream into a value tree, and writes two small kinds of stream in the same
 * format. Reading takes two passes: the first stores each object under its id with its slots still
 * unresolved, the second walks from the root and replaces ids by values, so a reference may point
 * forwards. A byte reader checks the bounds, and two allowances shared by the passes limit how
 * much a stream can unfold into. Whatever does not fit ends in a DataError through one function.
 */
#include "platform/binary_records.h"

#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/format.h"

static_assert(std::endian::native == std::endian::little, "numbers are copied as the format stores them");

namespace {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Limits both the nesting of records while reading and the chain of references while resolving, as
// both recurse.
constexpr int kMaxDepth = 64;
constexpr int kFirstArrayKindWithBounds = 3;
// Null runs and shared references let a stream describe more than it holds, but never this much more.
constexpr size_t kValuesPerByte = 4;
// A stream of 100 bytes may spend 100 * 4 + 4096 = 4496 values and 100 * 64 + 4096 = 10496 bytes
// of text. The fixed part leaves room for tiny streams that name a large, mostly empty array.
constexpr size_t kTextPerByte = 64;
constexpr size_t kAllowanceOfSmallFiles = 4096;

[[noreturn]] void Damaged(const std::string& why) {
    throw DataError("damaged record stream: " + why);
}

/// What may still be made before the stream counts as damaged.
struct Allowance {
    size_t left;

    void Spend(size_t amount) {
        // Comparing before subtracting matters, since the unsigned remainder would otherwise wrap
        // round to a huge allowance.
        if (amount > left) {
            Damaged("it describes more than it can hold");
        }
        left -= amount;
    }
};

// Consumes a stream from the front. The other reads all go through Take, so its one comparison
// guards them against running past the end. It holds a view, so the bytes must outlive it.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::string_view Take(size_t count) {
        if (count > rest.size()) {
            Damaged("it ends too early");
        }
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        // Copied rather than cast, because a number can start at an odd address in the stream.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    // A count is only known not to be negative. It may still exceed what the stream holds, so a
    // caller must spend an allowance or read something for each item before trusting it.
    size_t Count() {
        const auto count = Read<int32_t>();
        if (count < 0) {
            Damaged("a count is negative");
        }
        return size_t(count);
    }

    /// Its length comes first, seven bits to a byte.
    std::string Text() {
        size_t length = 0;
        // Low bits come first, and a set top bit says that another byte follows. The bytes 0xAC
        // 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300. After five bytes the loop gives up, so a
        // damaged length cannot shift out of range.
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = Read<uint8_t>();
            length |= size_t(byte & 0x7f) << shift;
            if (byte < 0x80) {
                return std::string(Take(length));
            }
        }
        Damaged("a text's length never ends");
    }

    std::string Character() {
        const auto lead = Read<uint8_t>();
        // The leading one bits of the first byte tell how long a UTF-8 character is. 0xE2 starts
        // with three, so two more bytes are taken; a plain letter starts with none, and the
        // maximum turns its -1 into 0.
        return char(lead) + std::string(Take(size_t(std::max(std::countl_one(lead) - 1, 0))));
    }

private:
    std::string_view rest;
};

/// A member or an element: a plain value, or the id of an object, which may come later in the stream.
struct Slot {
    // Ignored when there is an object id. A slot with neither is a null.
    Value value;
    std::optional<int32_t> objectId;
};

struct ClassLayout {
    std::string name;
    std::vector<std::string> members;
    /// For each member that is stored bare, its type.
    std::vector<std::optional<Primitive>> bareTypes;
};

struct Node {
    /// A text's node has its value; any other has slots, and a layout unless it is an array.
    std::optional<std::string> text;
    // Shared by the objects of one class, since later ones name an earlier layout instead of
    // repeating it.
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> slots;
};

/// Reads every object of the stream first, and then resolves the references from the root.
class StreamReader {
public:
    explicit StreamReader(std::string_view stream)
        : bytes(stream),
          values{stream.size() * kValuesPerByte + kAllowanceOfSmallFiles},
          texts{stream.size() * kTextPerByte + kAllowanceOfSmallFiles} {}

    BinaryObject Read() {
        if (bytes.Read<RecordType>() != RecordType::Header) {
            Damaged("it has no header");
        }
        // The root is named by id and looked up after everything has been read, so its record may
        // stand anywhere in the stream.
        const auto rootId = bytes.Read<int32_t>();
        // Read only to step over it; the two numbers behind it are the version, which must be 1
        // and 0.
        bytes.Read<int32_t>();
        if (bytes.Read<int32_t>() != 1 || bytes.Read<int32_t>() != 0) {
            Damaged("its version is unknown");
        }
        for (RecordType type = NextType(); type != RecordType::MessageEnd; type = NextType()) {
            ReadObject(type, 0);
        }
        const Node& root = Find(rootId);
        return {root.layout ? root.layout->name : "", Resolve(root, 0)};
    }

private:
    // Library records may stand before any other record and carry nothing the values need, so they
    // are skipped here and no caller sees one.
    RecordType NextType() {
        auto type = bytes.Read<RecordType>();
        for (; type == RecordType::Library; type = bytes.Read<RecordType>()) {
            bytes.Read<int32_t>();
            bytes.Text();
        }
        return type;
    }

    int32_t ReadObject(RecordType type, int depth) {
        if (depth > kMaxDepth) {
            Damaged("it is nested too deeply");
        }
        const auto id = bytes.Read<int32_t>();
        Node node;
        switch (type) {
            case RecordType::String:
                node.text = bytes.Text();
                break;
            case RecordType::ClassWithId:
                // This id belongs to the record that spelled the layout out, not to this object.
                // Objects read this way add no layout of their own, so later ones must name that
                // same first record.
                node.layout = EarlierLayout(bytes.Read<int32_t>());
                break;
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                // The layout is registered before the members are read, because a member may be an
                // object of the same class that already refers to it, as in a chain of linked
                // nodes.
                node.layout = layouts[id] = ReadLayout(type);
                break;
            case RecordType::Array:
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray:
                node.slots = ReadArray(type, depth);
                break;
            default:
                Damaged("a record's type is unknown");
        }
        if (node.layout) {
            const auto& types = node.layout->bareTypes;
            node.slots = ReadSlots(
                types.size(), [&](size_t index) { return types[index]; }, depth);
        }
        // Objects nested in this one have been stored by now. If an id occurs twice, the later
        // record replaces the earlier.
        nodes[id] = std::move(node);
        return id;
    }

    std::shared_ptr<const ClassLayout> EarlierLayout(int32_t id) const {
        const auto found = layouts.find(id);
        if (found == layouts.end()) {
            Damaged("a class layout is missing");
        }
        return found->second;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = bytes.Text();
        // Needs no allowance: each name takes at least its length byte, so a false count runs into
        // the end of the stream.
        for (size_t count = bytes.Count(); count > 0; --count) {
            layout->members.push_back(bytes.Text());
        }
        if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
            // The type bytes of all members come first and their details follow in the same order.
            // For Primitive, String and Class the bytes are 0, 1, 4, and then come one byte for
            // the primitive, nothing for the text, and a name and a library id for the class.
            for (const char memberType : bytes.Take(layout->members.size())) {
                layout->bareTypes.push_back(ReadTypeDetails(MemberType(memberType)));
            }
        }
        // A record without types leaves each member without a bare type, so each is read as a
        // record of its own.
        layout->bareTypes.resize(layout->members.size());
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            // The library's id, which system classes do not have. Leaving it unread would shift
            // everything behind it.
            bytes.Read<int32_t>();
        }
        return layout;
    }

    std::optional<Primitive> ReadTypeDetails(MemberType type) {
        // The enumeration can hold any byte, so this comparison is what turns away 8 to 255.
        if (type > MemberType::PrimitiveArray) {
            Damaged("a member's type is unknown");
        }
        if (type == MemberType::Primitive) {
            return bytes.Read<Primitive>();
        }
        if (type == MemberType::PrimitiveArray) {
            // Details that do not affect the result must still be consumed, or the next member's
            // would be read from the wrong place.
            bytes.Read<Primitive>();
        }
        if (type == MemberType::SystemClass || type == MemberType::Class) {
            bytes.Text();
        }
        if (type == MemberType::Class) {
            bytes.Read<int32_t>();
        }
        return std::nullopt;
    }

    /// An array of several dimensions comes out flat.
    std::vector<Slot> ReadArray(RecordType type, int depth) {
        size_t length = 1;
        std::optional<Primitive> bareType;
        if (type == RecordType::Array) {
            const auto kind = bytes.Read<uint8_t>();
            const size_t rank = bytes.Count();
            for (size_t dimension = 0; dimension < rank; ++dimension) {
                // Capping after each factor keeps the next product of two 31-bit counts within 64
                // bits. A capped length must still pass the allowance in ReadSlots.
                length = std::min(length * bytes.Count(), size_t(INT32_MAX));
            }
            if (kind >= kFirstArrayKindWithBounds) {
                // These kinds store a lower bound for each dimension. The bounds are dropped, so
                // elements count from 0.
                bytes.Take(rank * sizeof(int32_t));
            }
            bareType = ReadTypeDetails(bytes.Read<MemberType>());
        } else {
            length = bytes.Count();
            if (type == RecordType::PrimitiveArray) {
                bareType = bytes.Read<Primitive>();
            }
        }
        return ReadSlots(
            length, [&](size_t) { return bareType; }, depth);
    }

    // Reads the slots of classes and arrays alike. A bare type means the value follows directly
    // without a record type; otherwise a whole record follows, and one record can fill several
    // slots when it is a run of nulls.
    std::vector<Slot> ReadSlots(size_t count, const std::function<std::optional<Primitive>(size_t)>& bareTypeAt,
                                int depth) {
        // Spent before anything is made, so an absurd count fails here and not in the allocation.
        values.Spend(count);
        std::vector<Slot> slots;
        while (slots.size() < count) {
            if (const std::optional<Primitive> bareType = bareTypeAt(slots.size())) {
                slots.push_back({.value = ReadPrimitive(*bareType)});
                continue;
            }
            const RecordType type = NextType();
            if (type == RecordType::ShortNullRun || type == RecordType::NullRun) {
                const size_t run = type == RecordType::NullRun ? bytes.Count() : bytes.Read<uint8_t>();
                // With 3 of 5 slots filled, a run of 2 fits and a run of 3 is damage. Subtracting
                // on this side avoids a sum that could overflow.
                if (run > count - slots.size()) {
                    Damaged("a run of nulls is too long");
                }
                slots.resize(slots.size() + run);
            } else {
                slots.push_back(ReadSlot(type, depth));
            }
        }
        return slots;
    }

    Slot ReadSlot(RecordType type, int depth) {
        switch (type) {
            case RecordType::Null:
                return {};
            case RecordType::TypedPrimitive:
                return {.value = ReadPrimitive(bytes.Read<Primitive>())};
            case RecordType::Reference:
                return {.objectId = bytes.Read<int32_t>()};
            default:
                // An object written in place is stored like any other and leaves only its id, so
                // resolving need not know where it stood.
                return {.objectId = ReadObject(type, depth + 1)};
        }
    }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
                return bytes.Read<uint8_t>() != 0;
            case Primitive::Byte:
                return int(bytes.Read<uint8_t>());
            case Primitive::SByte:
                return int(bytes.Read<int8_t>());
            case Primitive::Int16:
                return int(bytes.Read<int16_t>());
            case Primitive::UInt16:
                return int(bytes.Read<uint16_t>());
            case Primitive::Int32:
                return bytes.Read<int32_t>();
            case Primitive::UInt32:
                // Widened, because the upper half of the range does not fit an int.
                return int64_t(bytes.Read<uint32_t>());
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime:
                // Spans and dates come out as their raw 64 bits, without conversion to a unit or a
                // calendar.
                return bytes.Read<int64_t>();
            case Primitive::Single:
                return bytes.Read<float>();
            case Primitive::Double:
                return bytes.Read<double>();
            case Primitive::Decimal:
                // A decimal is stored as text. It becomes a floating-point number, and 0 if the
                // text is no number.
                return ParseFloat(bytes.Text()).value_or(0);
            case Primitive::Char:
                return bytes.Character();
            case Primitive::String:
                return bytes.Text();
            case Primitive::Null:
                return {};
        }
        // Reached by numbers that have no enumerator, such as 4, since a read can put any byte
        // into the enumeration.
        Damaged("a value's type is unknown");
    }

    const Node& Find(int32_t id) const {
        const auto found = nodes.find(id);
        if (found == nodes.end()) {
            Damaged("a reference leads nowhere");
        }
        return found->second;
    }

    Value Resolve(const Slot& slot, int depth) {
        // Paid at each visit, not once for each object. Objects that each refer twice to the next
        // double the work at every level, and the depth limit alone would allow far too much of
        // that.
        values.Spend(1);
        if (slot.value.GetKind() == Value::Kind::String) {
            texts.Spend(slot.value.AsString().size());
        }
        return slot.objectId ? Resolve(Find(*slot.objectId), depth + 1) : slot.value;
    }

    Value Resolve(const Node& node, int depth) {
        // A circle never reaches a leaf, so it is recognized by depth. An honest chain of more
        // than 65 objects from the root is refused as well.
        if (depth > kMaxDepth) {
            Damaged("its references run in a circle");
        }
        if (node.text) {
            texts.Spend(node.text->size());
            return *node.text;
        }
        Value value = node.layout ? Value::Record() : Value::List();
        for (size_t index = 0; index < node.slots.size(); ++index) {
            if (node.layout) {
                // Every record gets its own copy of the member names, so a long name shared by
                // many objects has to be paid for each time.
                texts.Spend(node.layout->members[index].size());
                value.Set(node.layout->members[index], Resolve(node.slots[index], depth));
            } else {
                value.Push(Resolve(node.slots[index], depth));
            }
        }
        return Unwrapped(std::move(value));
    }

    /// An enumeration is stored as a class with one member, and a list as its spare array and a count.
    static Value Unwrapped(Value value) {
        // Works on children that are already resolved, so a list of enumerations arrives here as
        // an array of numbers.
        if (const Value* number = value.Find("value__")) {
            return *number;
        }
        const Value* items = value.Find("_items");
        const Value* size = value.Find("_size");
        if (!items || !size) {
            return value;
        }
        // A negative size turns into a huge unsigned number and is refused too. An array of 4
        // slots with a size of 3 passes and yields the first 3 items; the spare slot is dropped.
        if (size_t(size->AsInt()) > items->Items().size()) {
            Damaged("a list is longer than its array");
        }
        Value list = Value::List();
        for (size_t index = 0; index < size_t(size->AsInt()); ++index) {
            list.Push(items->Items()[index]);
        }
        return list;
    }

    ByteReader bytes;
    Allowance values;
    Allowance texts;
    std::map<int32_t, std::shared_ptr<const ClassLayout>> layouts;
    std::map<int32_t, Node> nodes;
};

// Writes the header on construction and the end record in Finish, so a stream is complete only
// after that. Parts are written in the order given, with the exact width of their type: an int32_t
// takes four bytes, a size_t would take eight.
class StreamWriter {
public:
    static constexpr int32_t kRootId = 1;

    StreamWriter() { Put(RecordType::Header, kRootId, int32_t(-1), int32_t(1), int32_t(0)); }

    template <class... Parts>
    void Put(const Parts&... parts) {
        (PutOne(parts), ...);
    }

    std::string Finish() {
        Put(RecordType::MessageEnd);
        // Moves the text out, so the writer is finished with after this call.
        return std::move(stream);
    }

private:
    template <class Number>
    void PutOne(Number number) {
        stream.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    // Chosen only for a real string_view. A std::string or a literal would match the template
    // better and have its object or pointer bytes written, so callers convert first.
    void PutOne(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            // The reverse of ByteReader::Text: 300 becomes 0xAC, its low seven bits with the top
            // bit set, and then 0x02.
            stream += char(length | 0x80);
        }
        stream += char(length);
        stream += text;
    }

    std::string stream;
};

} // namespace

BinaryObject ReadBinaryRecords(std::string_view bytes) {
    return StreamReader(bytes).Read();
}

std::string WriteBinaryText(std::string_view text) {
    StreamWriter writer;
    writer.Put(RecordType::String, StreamWriter::kRootId, text);
    return writer.Finish();
}

std::string WriteBinaryWrapper(std::string_view className, std::string_view member, std::string_view text) {
    constexpr int32_t kLibraryId = 2;
    constexpr int32_t kTextId = 3;
    constexpr int32_t kMemberCount = 1;
    StreamWriter writer;
    writer.Put(RecordType::Library, kLibraryId, std::string_view("Velloran"));
    // The order is the one ReadObject and ReadLayout expect: id, class name, member count, member
    // names, type bytes, library id. A text member has no type details, and its value follows as a
    // record with its own id.
    writer.Put(RecordType::ClassWithMembersAndTypes, StreamWriter::kRootId, className, kMemberCount, member,
               MemberType::String, kLibraryId);
    writer.Put(RecordType::String, kTextId, text);
    return writer.Finish();
}
