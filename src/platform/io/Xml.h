#pragma once
// XML documents with path queries, and JSON, over the usual libraries.
// Parsing is bounded: a document deeper or larger than the limits is an error
// that names the file, never a crash or a hang.

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace orl {

using XmlNode = pugi::xml_node;
using XmlNodes = pugi::xpath_node_set;
using Json = nlohmann::json;

// What a document may hold before it is refused.
struct ParseLimits {
    std::size_t maxBytes = 32u << 20;
    int maxDepth = 200;
};

class XmlDocument {
public:
    // Empty when the text is not well-formed, too deep or too big; the reason,
    // naming sourceName, goes to *error when given and to the log.
    static std::shared_ptr<XmlDocument> parse(std::string_view text, std::string sourceName,
                                              std::string* error = nullptr, ParseLimits limits = {});
    static std::shared_ptr<XmlDocument> load(const std::string& path, std::string* error = nullptr,
                                             ParseLimits limits = {});

    XmlNode root() const { return doc_.document_element(); }
    // XPath query from the document; empty node when nothing matches or the query is bad.
    XmlNode select(const std::string& xpath) const;
    // Every match, in document order.
    XmlNodes selectAll(const std::string& xpath) const;
    const std::string& source() const { return source_; }

private:
    pugi::xml_document doc_;
    std::string source_;
};

// Empty when the text is not JSON, too deep or too big; the reason, naming
// sourceName, goes to *error when given and to the log.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr,
                              std::string_view sourceName = "JSON text", ParseLimits limits = {});
std::optional<Json> loadJson(const std::string& path, std::string* error = nullptr, ParseLimits limits = {});

}  // namespace orl
