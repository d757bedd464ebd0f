#pragma once

// Typed reading of data files over the simdjson DOM. Internal to the data
// library: nothing above it includes this header. Every error names the file,
// the element and the key, e.g. "horses.json[12].birthYear: expected an
// integer, got 1999.5".

#include <QByteArray>
#include <QString>

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane::json {

enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

// Where a value sits in its file. Keys are views of literals or of the parsed
// document, so a path is cheap to copy and never allocates.
class Path
{
public:
    struct Segment
    {
        std::string_view key;
        std::uint32_t index = 0;
        bool isIndex = false;
        bool isNone = false;
    };

    explicit Path(std::string_view file)
        : m_file(file)
    {
    }
    Path with(const Segment &segment) const;
    Path withKey(std::string_view key) const { return with(Segment{key, 0, false, false}); }
    std::string render() const;

private:
    static constexpr int kMaxDepth = 8;
    std::string_view m_file;
    std::array<Segment, kMaxDepth> m_segments{};
    std::uint8_t m_depth = 0;
    bool m_truncated = false;
};

class Object;
class Array;

// One value of a document. A value names its place through its container's
// path and must not outlive that container (an Object, Array or Document).
class Value
{
public:
    Value(simdjson::dom::element element, const Path &container, Path::Segment segment)
        : m_element(element)
        , m_container(&container)
        , m_segment(segment)
    {
    }
    static Value root(simdjson::dom::element element, const Path &file)
    {
        return Value(element, file, Path::Segment{{}, 0, false, true});
    }

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const;
    // True only for the JSON value true.
    bool isTrue() const;

    // A JSON string of at most limits::kShortText characters (names,
    // identifiers, codes); longText() allows limits::kLongText (free text).
    QString text() const;
    QString longText() const;
    std::string_view textView() const; // a JSON string of any length, without conversion
    double number() const; // any JSON number
    double fraction() const; // a JSON number from 0 to 1 (a proportion)
    int integer() const; // a JSON integer (no fraction) within int range
    int truncatedInt() const; // any JSON number, truncated toward zero
    bool boolean() const; // true or false
    Object object() const;
    Array array() const;
    // Any value in its text form: a string as it is, numbers and true/false as
    // written, null as "null", arrays and objects as compact JSON; at most
    // limits::kShortText characters, or limits::kLongText for longTextForm().
    QString textForm() const;
    QString longTextForm() const;
    // Fails unless the text has at most maxCharacters characters.
    void checkLength(std::string_view utf8, int maxCharacters) const;

    Path path() const { return m_segment.isNone ? *m_container : m_container->with(m_segment); }
    // Fails when the member name of this value is too long to keep.
    void checkKeyLength(std::string_view key) const;
    [[noreturn]] void failExpected(std::string_view expected) const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    simdjson::dom::element m_element;
    const Path *m_container;
    Path::Segment m_segment;
};

class Object
{
public:
    Object(simdjson::dom::object object, const Path &path)
        : m_object(object)
        , m_path(path)
    {
    }

    // The member, null included; none when the key is missing.
    std::optional<Value> find(std::string_view key) const;
    // The member when it is present and not null.
    std::optional<Value> present(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }

    Value require(std::string_view key) const;
    QString requireText(std::string_view key) const;
    Array requireArray(std::string_view key) const;

    std::optional<QString> optionalText(std::string_view key) const;
    std::optional<QString> optionalLongText(std::string_view key) const;
    std::optional<int> optionalInteger(std::string_view key) const;
    std::optional<int> optionalTruncatedInt(std::string_view key) const;
    std::optional<double> optionalNumber(std::string_view key) const;
    std::optional<double> optionalFraction(std::string_view key) const;
    std::optional<bool> optionalBoolean(std::string_view key) const;
    std::optional<Object> optionalObject(std::string_view key) const;
    std::optional<Array> optionalArray(std::string_view key) const;
    // True only when the member is the JSON value true; never an error.
    bool flag(std::string_view key) const;

    std::size_t size() const { return m_object.size(); }
    template<class F>
    void forEachMember(F &&visit) const
    {
        for (const auto field : m_object)
            visit(field.key, Value(field.value, m_path, Path::Segment{field.key, 0, false, false}));
    }
    // The same for objects whose member names are kept (ids, classes): a name
    // longer than limits::kShortText characters fails.
    template<class F>
    void forEachKeptMember(F &&visit) const
    {
        for (const auto field : m_object) {
            const Value value(field.value, m_path, Path::Segment{field.key, 0, false, false});
            value.checkKeyLength(field.key);
            visit(field.key, value);
        }
    }

    const Path &path() const { return m_path; }

private:
    simdjson::dom::object m_object;
    Path m_path;
};

class Array
{
public:
    Array(simdjson::dom::array array, const Path &path)
        : m_array(array)
        , m_path(path)
    {
    }

    std::size_t size() const { return m_array.size(); }
    template<class F>
    void forEach(F &&visit) const
    {
        std::size_t index = 0;
        for (const auto element : m_array) {
            visit(Value(element, m_path, Path::Segment{{}, std::uint32_t(index), true, false}), index);
            ++index;
        }
    }
    // Every element must be an object.
    template<class F>
    void forEachObject(F &&visit) const
    {
        forEach([&](const Value &value, std::size_t index) { visit(value.object(), index); });
    }

    const Path &path() const { return m_path; }

private:
    simdjson::dom::array m_array;
    Path m_path;
};

// A parsed data file. Owns the parser; values read from it stay valid while it lives.
class Document
{
public:
    static Document parse(const QByteArray &text, std::string_view fileName);

    Value root() const;
    Array rootArray() const { return root().array(); }
    Object rootObject() const { return root().object(); }

private:
    struct State
    {
        std::string fileName;
        Path rootPath{{}};
        simdjson::dom::parser parser;
        simdjson::dom::element root;
    };
    explicit Document(std::unique_ptr<State> state)
        : m_state(std::move(state))
    {
    }
    std::unique_ptr<State> m_state;
};

// A member's place after its object's: ".key" for a plain name, "[\"key\"]" for any other.
std::string memberPath(std::string_view key);

// A real in its shortest exact form that still reads as a real: 2.0 is "2.0", 0.1 is "0.1".
std::string shortestRealText(double value);

// Bytes a buffer must have readable beyond its size for the parser to read it in place.
inline constexpr qsizetype kParsePadding = simdjson::SIMDJSON_PADDING;

} // namespace sorvane::json
