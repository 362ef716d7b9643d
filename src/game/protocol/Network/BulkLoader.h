#pragma once
// A bulk URL loader: HTTP requests kept under a key, started together, loaded
// again and looked up; each item raises its own completion or error and gives
// its content as bytes. The idle request road fetches through one shared loader.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"
#include "platform/io/Net.h"

namespace orl::game {

class BulkLoader : public Owner {
public:
    // How an item is fetched: orl::httpRequest unless a test gives another.
    using Fetch = std::function<void(HttpRequest, std::function<void(const HttpResponse&)>)>;

    struct Item {
        std::string url;
        int httpStatus = 0;
        std::vector<std::uint8_t> content;
        Signal<> complete;
        Signal<const std::string&> ioError;
    };

    explicit BulkLoader(std::string name, Fetch fetch = {});
    const std::string& name() const { return name_; }

    bool has(const std::string& key) const { return items_.count(key) != 0; }
    // Adds a request under a key; start() sends what was added since.
    void add(const std::string& key, HttpRequest request);
    void start();
    // Loads a held item again.
    void reload(const std::string& key);
    // The item of a key, or null.
    Item* get(const std::string& key);
    // The item's content as bytes; the item is removed.
    std::vector<std::uint8_t> takeContent(const std::string& key);

private:
    void load(const std::string& key);

    std::string name_;
    Fetch fetch_;
    std::map<std::string, std::shared_ptr<Item>> items_;
    std::map<std::string, HttpRequest> requests_;
    std::vector<std::string> waiting_;
};

}  // namespace orl::game
