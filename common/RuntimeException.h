#pragma once
// The program's typed errors. Every error carries a message, an error number
// and the call stack at the point where it was raised, so the last-resort
// handler and the logs can say where it came from.
#include <QString>

#include <exception>
#include <vector>

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(QString message = {}, int errorNumber = 0);
  ~RuntimeException() override = default;

  [[nodiscard]] const char* what() const noexcept override;
  // The kind of error as the logs name it ("OutOfBoundsException").
  [[nodiscard]] virtual QString Type() const { return QStringLiteral("RuntimeException"); }
  // The stack captured when the error was made, one frame a line.
  [[nodiscard]] QStringList Stack() const;

  QString Message;
  int ErrorNumber = 0;

 private:
  std::vector<void*> mFrames;
  QByteArray mWhat;
};

#define QH_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base { \
   public: \
    using Base::Base; \
    [[nodiscard]] QString Type() const override { return QStringLiteral(#Name); } \
  };

QH_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
QH_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
QH_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
QH_DECLARE_EXCEPTION(StackOverflowException, RuntimeException)
QH_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException)
QH_DECLARE_EXCEPTION(IOException, RuntimeException)
QH_DECLARE_EXCEPTION(FunctionNotFoundException, RuntimeException)
QH_DECLARE_EXCEPTION(RegExSearchPatternException, RuntimeException)
QH_DECLARE_EXCEPTION(RegistryAccessErrorException, RuntimeException)
QH_DECLARE_EXCEPTION(InvalidArgumentException, RuntimeException)
QH_DECLARE_EXCEPTION(UnsupportedFormatException, RuntimeException)
QH_DECLARE_EXCEPTION(JSONException, UnsupportedFormatException)
QH_DECLARE_EXCEPTION(OLEException, RuntimeException)
