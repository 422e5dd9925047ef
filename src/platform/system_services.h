// The few services of the operating system the game uses: the plain system
// message window, the system browser, and whether the network is connected.
// Game code holds a SystemServices&; the window build passes the SDL one, tests
// and the headless driver the recording one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvolin {

// Web addresses come from settings and advert data, so they are outside input:
// only an http:// or https:// address with a host, made of the characters a URL
// may hold (RFC 3986), is ever handed on. No blanks, control bytes or non-ASCII
// bytes, so it can never become a command line, a local file or another scheme.
// The few URL characters a shell gives meaning to ($ ' ( ) ;) are refused as
// well, in case a browser launcher script quotes badly: percent-encode them.
inline bool is_safe_web_address(std::string_view address) {
  auto starts_with_nocase = [&address](std::string_view prefix) {
    if (address.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      char c = address[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  size_t host_start;
  if (starts_with_nocase("https://")) {
    host_start = 8;
  } else if (starts_with_nocase("http://")) {
    host_start = 7;
  } else {
    return false;
  }
  if (host_start == address.size()) return false;
  char first = address[host_start];
  if (first == '/' || first == '?' || first == '#') return false;
  for (char c : address) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum) continue;
    if (std::string_view("-._~:/?#[]@!&*+,=%").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // A text with one button to close it; returns when it is closed.
  virtual void show_system_message(std::string_view text) = 0;
  // Opens the address in the system browser. False when the address is
  // refused (is_safe_web_address) or the browser could not be started.
  virtual bool open_url(std::string_view address) = 0;
  virtual bool network_connected() = 0;
  // The operating system the program runs on, where the game must tell.
  virtual bool runs_on_android() const { return false; }
};

// Keeps what it was asked to do, for tests and the headless driver.
class RecordingSystemServices : public SystemServices {
 public:
  void show_system_message(std::string_view text) override { messages_.emplace_back(text); }
  bool open_url(std::string_view address) override {
    if (!is_safe_web_address(address)) {
      refused_urls_.emplace_back(address);
      return false;
    }
    urls_.emplace_back(address);
    return true;
  }
  bool network_connected() override { return connected_; }
  bool runs_on_android() const override { return android_; }

  void set_network_connected(bool connected) { connected_ = connected; }
  void set_android(bool android) { android_ = android; }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& urls() const { return urls_; }  // the addresses opened
  const std::vector<std::string>& refused_urls() const { return refused_urls_; }
  void clear() {
    messages_.clear();
    urls_.clear();
    refused_urls_.clear();
  }

 private:
  std::vector<std::string> messages_;
  std::vector<std::string> urls_;
  std::vector<std::string> refused_urls_;
  bool connected_ = true;
  bool android_ = false;
};

}  // namespace tarvolin
