/*
 * Keeps a request and an item under each key and passes requests to the fetch function, whose
 * answer fills the item and then raises its signal. An item stays held after an answer, so it can
 * be loaded again, until takeContent() removes it with its request.
 */
#include "protocol/Network/BulkLoader.h"

namespace orl::game {

BulkLoader::BulkLoader(std::string name, Fetch fetch) : name_(std::move(name)), fetch_(std::move(fetch)) {
    if (!fetch_)
        fetch_ = [](HttpRequest r, std::function<void(const HttpResponse&)> done) {
            httpRequest(std::move(r), std::move(done));
        };
}

void BulkLoader::add(const std::string& key, HttpRequest request) {
    // Adding under a held key makes a new item, so listeners of the old one hear no later answer.
    auto item = std::make_shared<Item>();
    item->url = request.url;
    items_[key] = std::move(item);
    requests_[key] = std::move(request);
    waiting_.push_back(key);
}

void BulkLoader::start() {
    // Taken out first, so that a key added while these are sent waits for the next start().
    auto keys = std::move(waiting_);
    waiting_.clear();
    for (const auto& key : keys) load(key);
}

void BulkLoader::reload(const std::string& key) {
    if (has(key)) load(key);
}

void BulkLoader::load(const std::string& key) {
    auto it = requests_.find(key);
    if (it == requests_.end()) return;
    // The answer finds its item by key: an item removed meanwhile takes nothing.
    fetch_(it->second, whileAlive([this, key](const HttpResponse& response) {
               auto found = items_.find(key);
               if (found == items_.end()) return;
               // Held here: a listener may remove the item while it is raised.
               const std::shared_ptr<Item> item = found->second;
               item->httpStatus = response.status;
               // Status 0 marks a request without an HTTP answer; any other status completes the
               // item, 404 included.
               if (response.status == 0) {
                   item->ioError.emit(response.error);
                   return;
               }
               item->content.assign(response.body.begin(), response.body.end());
               item->complete.emit();
           }));
}

BulkLoader::Item* BulkLoader::get(const std::string& key) {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second.get();
}

std::vector<std::uint8_t> BulkLoader::takeContent(const std::string& key) {
    std::vector<std::uint8_t> out;
    auto it = items_.find(key);
    if (it == items_.end()) return out;
    out = std::move(it->second->content);
    items_.erase(it);
    requests_.erase(key);
    return out;
}

}  // namespace orl::game
