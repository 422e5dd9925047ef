#include "platform/system_services.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>
#include <deque>

#include "platform/sdl_system_services.h"

namespace tarvolin {
namespace {

TEST(WebAddress, OnlyPlainWebAddressesPass) {
  // Accepted addresses have an http or https scheme, in either case, followed by a host. Blanks,
  // control characters, quotes, shell characters, backslashes and raw non-ASCII bytes are refused
  // wherever they stand, yet the percent-encoded quote %27 passes.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org", true},
      {"http://example.org/games?id=12&lang=it#top", true},
      {"HTTPS://Example.org/Path", true},
      {"https://example.org/a%20b", true},
      {"https://user@example.org:8080/x", true},
      {"https://[2001:db8::1]/", true},
      {"", false},
      {"example.org", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http://?q", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@example.org", false},
      {"ftp://example.org", false},
      {"/usr/bin/xterm", false},
      {"--help https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\tx", false},
      {"https://example.org/\nx", false},
      {"https://example.org/\x7f", false},
      {"https://example.org/;$(reboot)", false},
      {"https://example.org/`id`", false},
      {"https://example.org/it's", false},
      {"https://example.org/it%27s", true},
      {"https://example.org/\"x\"", false},
      {"https://example.org/a|b", false},
      {"https://example.org\\x", false},
      {"https://exa\xc3\xa0mple.org", false},
      {" https://example.org", false},
  };
  for (auto [address, safe] : cases) EXPECT_EQ(is_safe_web_address(address), safe) << address;
  // The length counts 14 characters of address, the NUL and the x. Without it the view would end
  // at the NUL and hold only an acceptable address.
  EXPECT_FALSE(is_safe_web_address(std::string_view("https://a.org/\0x", 16)));
}

TEST(RecordingServices, KeepsWhatItWasAskedToDo) {
  RecordingSystemServices services;
  // Calls go through the base interface, as a caller would make them, while the recorded results
  // are read from the concrete object.
  SystemServices& s = services;
  s.show_system_message("No save file found");
  EXPECT_TRUE(s.open_url("https://example.org/page"));
  EXPECT_FALSE(s.open_url("file:///etc/passwd"));
  EXPECT_TRUE(s.network_connected());
  services.set_network_connected(false);
  EXPECT_FALSE(s.network_connected());
  EXPECT_EQ(services.messages(), std::vector<std::string>{"No save file found"});
  EXPECT_EQ(services.urls(), std::vector<std::string>{"https://example.org/page"});
  EXPECT_EQ(services.refused_urls(), std::vector<std::string>{"file:///etc/passwd"});
  services.clear();
  EXPECT_TRUE(services.messages().empty());
}

TEST(SdlServices, WithoutAWindowMessagesGoToStderrAndBadAddressesAreRefused) {
  SdlSystemServices services;
  ::testing::internal::CaptureStderr();
  services.show_system_message("Loading last saved game...");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Loading last saved game...\n");
  // Refused before anything is started.
  EXPECT_FALSE(services.open_url("file:///etc/passwd"));
  EXPECT_FALSE(services.open_url("https://example.org/ x"));
  (void)services.network_connected();  // whatever this machine has; it must not fail
}

// A list of interfaces built by hand, as getifaddrs would give it.
class Interfaces {
 public:
  void add_v4(const char* address, unsigned flags) {
    auto& e = entries_.emplace_back();
    // Setting this family marks the entry as IPv4; connected() chooses between the two address
    // fields by it.
    e.v4.sin_family = AF_INET;
    inet_pton(AF_INET, address, &e.v4.sin_addr);
    e.flags = flags;
  }
  void add_v6(const char* address, unsigned flags) {
    auto& e = entries_.emplace_back();
    // The v4 family stays zero here, which makes connected() pick the v6 field.
    e.v6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, address, &e.v6.sin6_addr);
    e.flags = flags;
  }
  void add_without_address(unsigned flags) {
    // The entry ends up with a null ifa_addr, which getifaddrs can also return, so the code under
    // test must check before reading the family.
    entries_.emplace_back().flags = flags;
    entries_.back().no_address = true;
  }
  bool connected() {
    // Sized in full before linking, since each ifa_next points into this vector and growth would
    // leave those pointers dangling.
    std::vector<ifaddrs> list(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
      // Clears the fields not set below, so name and netmask are null and not garbage.
      std::memset(&list[i], 0, sizeof(ifaddrs));
      list[i].ifa_flags = entries_[i].flags;
      list[i].ifa_addr = entries_[i].no_address
                             ? nullptr
                             : (entries_[i].v4.sin_family == AF_INET
                                    ? reinterpret_cast<sockaddr*>(&entries_[i].v4)
                                    : reinterpret_cast<sockaddr*>(&entries_[i].v6));
      list[i].ifa_next = i + 1 < entries_.size() ? &list[i + 1] : nullptr;
    }
    // An empty list is passed as null, the way a linked list with no nodes looks.
    return interfaces_connected(list.empty() ? nullptr : list.data());
  }

 private:
  struct Entry {
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    unsigned flags = 0;
    bool no_address = false;
  };
  // The raw pointers are built anew on each connected() call, so a copied Interfaces refers to its
  // own entries and not to those of the original.
  std::deque<Entry> entries_;
};

TEST(SdlServices, NetworkNeedsAnInterfaceBesideLoopbackThatIsUpWithAnAddress) {
  {
    Interfaces none;
    EXPECT_FALSE(none.connected());
  }
  Interfaces list;
  list.add_v4("127.0.0.1", IFF_UP | IFF_LOOPBACK);
  list.add_v6("::1", IFF_UP | IFF_LOOPBACK);
  list.add_v4("192.168.1.20", 0);      // down
  list.add_without_address(IFF_UP);    // up, no address yet
  list.add_v4("169.254.3.4", IFF_UP);  // link-local only
  list.add_v6("fe80::1", IFF_UP);      // link-local only
  EXPECT_FALSE(list.connected());
  // Copying the rejected list and adding one good entry shows that this entry alone changes the
  // answer, and that the bad ones before it don't end the search.
  Interfaces with_v4 = list;
  with_v4.add_v4("10.0.0.5", IFF_UP | IFF_RUNNING);
  EXPECT_TRUE(with_v4.connected());
  Interfaces with_v6 = list;
  // IFF_RUNNING is not set here, so being up with a suitable address is enough.
  with_v6.add_v6("2001:db8::5", IFF_UP);
  EXPECT_TRUE(with_v6.connected());
}

}  // namespace
}  // namespace tarvolin
