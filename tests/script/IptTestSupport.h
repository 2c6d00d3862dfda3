#pragma once
// A manager that records what it tells the room, and small helpers to run
// scripts and look at token lists.
#include "script/ArrayToken.h"
#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenList.h"
#include "script/StringToken.h"
#include "script/VariableToken.h"
#include "script/VivivuIptExecutionContext.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

// Bound for tests that tell linear work from quadratic or exponential work
// by the wall clock. The slow forms they guard against take minutes in a
// sanitized build; the linear ones a few seconds even on a loaded two-core
// machine, so the bound sits far from both.
inline constexpr std::chrono::seconds kLinearWorkBound{30};

class TestIptManager : public IptManager {
 public:
  void Abort() override { events << QStringLiteral("Abort"); }
  void Finish() override { events << QStringLiteral("Finish"); }
  void Start() override { events << QStringLiteral("Start"); }
  void Trace(const QString& message) override {
    events << QStringLiteral("Trace");
    traces << message;
  }
  bool escapeRequested() override { return escapeHeld && escapeHeld(); }
  void betaLog(const QString& line, std::uint32_t) override { betaLines << line; }
  void debugLogCat(int category, const QString& text, std::uint32_t colour) override {
    debugBlocks << text;
    debugCategories << category;
    debugColours << colour;
  }
  void prepareAlarm(std::int64_t spotid) override { preparedSpots << spotid; }
  bool isRoomScript() const override { return roomScript; }
  QString serverMedia() const override { return serverMediaName; }
  RunKind runKind() const override { return {roomScript, spotid}; }
  void setRunKind(const RunKind& kind) override {
    roomScript = kind.roomScript;
    spotid = kind.spotid;
  }
  // Keeps the dialog's request; the test answers it when it likes.
  struct FileRequest {
    QString title;
    QString typeName;
    QString extensions;
    std::function<void(const QString&)> done;
  };
  void chooseFile(const QString& title, const QString& typeName, const QString& extensions,
                  std::function<void(const QString&)> done) override {
    fileRequests.push_back({title, typeName, extensions, std::move(done)});
  }
  IptRef<IptExecutionContext> makeExecutionContext() override {
    lastMade = IptManager::makeExecutionContext();
    return lastMade;
  }

  // Runs the text in a context the test keeps (so its stack can be read).
  IptRef<IptExecutionContext> runText(const QByteArray& text) {
    auto context = makeIpt<IptExecutionContext>(this);
    if (executeWithContext(text, *context, false)) started = true;
    run();
    return context;
  }

  QStringList events;
  QStringList traces;
  QStringList betaLines;
  QStringList debugBlocks;
  QList<int> debugCategories;
  QList<std::uint32_t> debugColours;
  QList<std::int64_t> preparedSpots;
  std::function<bool()> escapeHeld;
  bool started = false;
  IptRef<IptExecutionContext> lastMade;
  bool roomScript = false;
  std::int64_t spotid = 0;
  QString serverMediaName;
  std::vector<FileRequest> fileRequests;
};

// The texts of the tokens on a context's stack, bottom first (a variable as
// its value).
inline QStringList stackTexts(const IptExecutionContext& context) {
  QStringList texts;
  for (const auto& token : context.stack->stack) texts << QString::fromUtf8(token->toString());
  return texts;
}

// Splits a report on any line end.
inline QStringList reportLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t.split(QLatin1Char('\n'));
}

// A hand-made list of the given tokens at offsets 0, 1, 2, ...
inline IptRef<IptTokenList> listOf(std::initializer_list<IptRef<IptToken>> tokens, QByteArray source = {}) {
  auto list = makeIpt<IptTokenList>();
  std::int64_t at = 0;
  for (const auto& token : tokens) list->addToken(token, at++);
  list->sourceScript = std::move(source);
  return list;
}

inline IptRef<IptToken> integer(std::int64_t value) { return makeIpt<IntegerToken>(value, -1); }
inline IptRef<IptToken> text(const char* value) { return makeIpt<StringToken>(QByteArray(value), -1); }

// Replaces the variable tokens of the given names (anywhere in the list and
// its blocks) by test commands at the same positions, so test scripts can
// use commands the keyword table does not know.
using CommandMaker = std::function<IptRef<IptToken>()>;
inline void substitute(IptTokenList& list, const QMap<QByteArray, CommandMaker>& commands) {
  for (auto& token : list.tokens()) {
    if (token->tokenType() == IptConstants::TokenList) {
      substitute(static_cast<IptTokenList&>(*token), commands);
    } else if (auto* variable = dynamic_cast<VariableToken*>(token.get())) {
      auto it = commands.find(variable->name);
      if (it == commands.end()) continue;
      IptRef<IptToken> replacement = it.value()();
      replacement->scriptCharacterOffset = token->scriptCharacterOffset;
      token = replacement;
    }
  }
}

// A command that does what the test gives it.
class CallbackCommand final : public IptCommand {
 public:
  explicit CallbackCommand(std::function<void(IptExecutionContext&)> action) : mAction(std::move(action)) {}
  void execute(IptExecutionContext& context) override { mAction(context); }
  QH_IPT_CLASS_NAME(CallbackCommand);

 private:
  std::function<void(IptExecutionContext&)> mAction;
};
