// The mark of the dialogs that bring the user an offer (a club that wants one of his players,
// clubs that want him as their coach): while one is up the news screen shows neither the
// video offer nor the tip.
#pragma once

namespace tarvolin {

class OfferDialog {
 public:
  virtual ~OfferDialog() = default;
};

}  // namespace tarvolin
