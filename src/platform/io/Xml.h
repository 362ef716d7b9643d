#pragma once
// XML documents with path queries, and JSON, over the usual libraries.
// Parsing is bounded: a document deeper or larger than the limits is an error
// that names the file.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace orl {

using XmlNode = pugi::xml_node;
using Json = nlohmann::json;

class XmlDocument {
public:
    // Empty (and error() set) when the text is not well-formed or too deep.
    static std::shared_ptr<XmlDocument> parse(std::string_view text, std::string sourceName);
    static std::shared_ptr<XmlDocument> load(const std::string& path);

    XmlNode root() const { return doc_.document_element(); }
    // XPath query from the document; empty node when nothing matches.
    XmlNode select(const std::string& xpath) const;
    const std::string& source() const { return source_; }

private:
    pugi::xml_document doc_;
    std::string source_;
};

// An error text naming the source, or empty on success.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

}  // namespace orl
