// The headless front end, but one that runs a scripted action at the first
// hand-back of a long run (a user pressing a button while it renders).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/dialogs.h"
#include "platform/frontend.h"

namespace selkirn::testing_support {

class ActingFrontEnd : public platform::FrontEnd {
 public:
  explicit ActingFrontEnd(std::function<void()> action) : inner_(platform::CurrentFrontEnd()), action_(std::move(action)) {}
  void RunModal(platform::Form& f) override { inner_.RunModal(f); }
  int16_t ShowMessage(const platform::MsgBoxRequest& r) override { return inner_.ShowMessage(r); }
  std::optional<std::string> ShowInput(const std::string& p, const std::string& t, const std::string& d) override {
    return inner_.ShowInput(p, t, d);
  }
  bool ChooseColor(platform::Color& c) override { return inner_.ChooseColor(c); }
  void ProcessEvents() override {
    if (auto act = std::exchange(action_, nullptr)) act();
  }

 private:
  platform::FrontEnd& inner_;
  std::function<void()> action_;
};

}  // namespace selkirn::testing_support
