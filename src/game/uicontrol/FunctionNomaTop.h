#pragma once
// The title bar of a feature screen: a title chosen by screen type and two or
// three resource counters, refreshed when the screen asks.

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class FunctionNomaTop : public Node {
public:
    enum Type {
        YONGQIZHICHENG = 0,
        NONGCHANG,
        ZHAOMU,
        DUIHUAN,
        SCHOOL,
        HEILONG,
        SHILIAN,
        JINGJICHANG,
        ZHIZUNBANG,
        ZHUANSHENG,
        TUJIAN,
        QIANGHUA,
        SHOP,
        BAOSHI,
        TUANDUI,
        HUODONG,
    };

    explicit FunctionNomaTop(int type);
    void resetPanel();
    // Only the QIANGHUA bar takes a title this way.
    void setTitle(const std::string& title);

    const std::string& title() const;
    std::vector<std::string> counterTexts() const;

private:
    struct Counter {
        std::string icon;
        TextField* value;
    };
    int type_;
    TextField* title_;
    std::vector<Counter> counters_;
};

}  // namespace orl::game
