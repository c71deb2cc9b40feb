#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vexa {

// One HTTP exchange that never blocks: it gets on a little each time it is polled.
class WebRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Throws for a method or a header with a line break in it.
    WebRequest(const std::string& uri, const std::string& method, const std::string& body, const Headers& headers);
    ~WebRequest();

    // True once the exchange is over, for better or worse.
    bool Poll();

    // 0 when no answer came.
    int Status() const { return _status; }
    // Empty when all went well. A status from 400 up is an error too.
    const std::string& Error() const { return _error; }
    const std::string& Text() const { return _text; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;  // none once it is over
    int _status = 0;
    std::string _error;
    std::string _text;
};

}  // namespace Vexa
