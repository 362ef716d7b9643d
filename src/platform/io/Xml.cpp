/*
 * Turns XML and JSON text into document trees under limits on size and nesting, and runs path
 * queries on the XML ones. The loading functions read a file and hand its text to the matching
 * parsing function, which checks the byte count, then scans the raw text for nesting, and only
 * then lets the library build a tree. Refusals go through one helper that fills the caller's error
 * string and the log, and the caller gets an empty result.
 */
#include "platform/io/Xml.h"

#include <fmt/format.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace orl {

namespace {

void report(std::string* error, const std::string& source, const std::string& text) {
    const std::string line = fmt::format("{}: {}", source, text);
    // The key holds only the source, so different failures of one source share it; *error is still
    // set on each call.
    log::problemOnce("parse:" + source, line);
    if (error) *error = line;
}

// Depth of the element tree, walked without recursion so a deep tree cannot
// exhaust the stack.
int elementDepth(const pugi::xml_node& top, int stopAt) {
    int deepest = 0;
    // The top element counts as level 1, so a root with one child element measures 2.
    std::vector<std::pair<pugi::xml_node, int>> pending{{top, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest) deepest = depth;
        // A child is one level below its parent, so the walk ends at stopAt + 1, which is enough
        // for the caller's comparison.
        if (deepest > stopAt) break;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) pending.emplace_back(child, depth + 1);
    }
    return deepest;
}

// A quick look at the text's nesting, so that a deep document is refused before
// a node is built for every level. Comments, CDATA, declarations and processing
// instructions are skipped; "/>" inside an attribute value can only make the
// estimate low, and the built tree is measured exactly afterwards.
bool xmlLooksDeeper(std::string_view text, int limit) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
            // A self-closing tag added a level at its '<' and gives it back here: a root with two
            // such children counts 1, 2, 1, 2, 1.
            --depth;
            continue;
        }
        if (text[i] != '<' || i + 1 >= text.size()) continue;
        const char next = text[i + 1];
        std::string_view end;
        // Comments and CDATA also begin with "<!" but may hold a bare '>', so they are matched
        // before the general case that ends at the first one.
        if (text.substr(i, 4) == "<!--")
            end = "-->";
        else if (text.substr(i, 9) == "<![CDATA[")
            end = "]]>";
        else if (next == '?')
            end = "?>";
        else if (next == '!')
            end = ">";
        if (!end.empty()) {
            const auto close = text.find(end, i + 2);
            if (close == std::string_view::npos) return false;  // the parser reports it
            // Lands on the terminator's last character, and the loop's ++i steps past it: for an
            // 8-character comment at 0 the "-->" is found at 5 and i becomes 7.
            i = close + end.size() - 1;
        } else if (next == '/') {
            --depth;
        } else if (++depth > limit) {
            return true;
        }
    }
    return false;
}

// JSON nesting depth, found by a scan that skips strings; nlohmann's own parser
// would build (and later free) an arbitrarily deep tree first.
int jsonDepth(std::string_view text, int stopAt) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            // Arrays and objects share one counter: a bare number gives 0, and [1, {"a": []}]
            // gives 3.
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAt) break;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

}  // namespace

std::shared_ptr<XmlDocument> XmlDocument::parse(std::string_view text, std::string sourceName, std::string* error,
                                                ParseLimits limits) {
    if (text.size() > limits.maxBytes) {
        report(error, sourceName,
               fmt::format("document of {} bytes exceeds the limit of {}", text.size(), limits.maxBytes));
        return nullptr;
    }
    if (xmlLooksDeeper(text, limits.maxDepth)) {
        report(error, sourceName, fmt::format("elements nested deeper than {}", limits.maxDepth));
        return nullptr;
    }
    auto doc = std::make_shared<XmlDocument>();
    doc->source_ = std::move(sourceName);
    // pugixml parses its own copy of the bytes, so text need not outlive this call.
    const auto result = doc->doc_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        report(error, doc->source_, fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
        return nullptr;
    }
    if (!doc->root()) {
        report(error, doc->source_, "no root element");
        return nullptr;
    }
    // The root is level 1, so with the default limit 200 nested elements pass and 201 are refused.
    if (elementDepth(doc->root(), limits.maxDepth) > limits.maxDepth) {
        report(error, doc->source_, fmt::format("elements nested deeper than {}", limits.maxDepth));
        return nullptr;
    }
    return doc;
}

std::shared_ptr<XmlDocument> XmlDocument::load(const std::string& path, std::string* error, ParseLimits limits) {
    std::string why;
    auto text = files::read(path, limits.maxBytes, &why);
    if (!text) {
        report(error, path, why);
        return nullptr;
    }
    return parse(*text, path, error, limits);
}

XmlNode XmlDocument::select(const std::string& xpath) const {
    try {
        // select_node gives the first match in document order; for a match on an attribute, node()
        // is empty.
        return doc_.select_node(xpath.c_str()).node();
    } catch (const pugi::xpath_exception& e) {
        log::problemOnce("xpath:" + xpath, fmt::format("{}: bad path query \"{}\": {}", source_, xpath, e.what()));
        return {};
    }
}

// A query that yields a number, such as count(//a), gives no node set and also ends in the catch.
XmlNodes XmlDocument::selectAll(const std::string& xpath) const {
    try {
        return doc_.select_nodes(xpath.c_str());
    } catch (const pugi::xpath_exception& e) {
        log::problemOnce("xpath:" + xpath, fmt::format("{}: bad path query \"{}\": {}", source_, xpath, e.what()));
        return {};
    }
}

std::optional<Json> parseJson(std::string_view text, std::string* error, std::string_view sourceName,
                              ParseLimits limits) {
    const std::string source(sourceName);
    if (text.size() > limits.maxBytes) {
        report(error, source,
               fmt::format("document of {} bytes exceeds the limit of {}", text.size(), limits.maxBytes));
        return std::nullopt;
    }
    if (jsonDepth(text, limits.maxDepth) > limits.maxDepth) {
        report(error, source, fmt::format("values nested deeper than {}", limits.maxDepth));
        return std::nullopt;
    }
    try {
        // The text "null" gives an optional that holds a JSON null, while empty text throws and
        // gives nullopt.
        return Json::parse(text);
    } catch (const Json::exception& e) {
        report(error, source, fmt::format("malformed JSON: {}", e.what()));
        return std::nullopt;
    }
}

std::optional<Json> loadJson(const std::string& path, std::string* error, ParseLimits limits) {
    std::string why;
    auto text = files::read(path, limits.maxBytes, &why);
    if (!text) {
        report(error, path, why);
        return std::nullopt;
    }
    return parseJson(*text, error, path, limits);
}

}  // namespace orl
