// How a request is answered.
#pragma once

#include <functional>
#include <string>

/// Stand-alone it runs inside the call; online in a later frame, when the screen that asked may be gone.
template <class Response>
using OnReply = std::function<void(const Response&)>;

/// Takes the error text of an online request that failed. Only a request that has one shows the failure dialog.
using OnFail = std::function<void(const std::string&)>;
