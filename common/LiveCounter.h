#pragma once
// Counts the live objects of a class, so the memory line and the object
// census can say how many of each the program holds. A class opts in by
// deriving from LiveCounter<Itself>; its count rises with every construction
// (copies included) and falls with every destruction.
//
// A class enrols in the registry when its first object is made, at run time,
// so no static registration object is needed (the linker would drop it from
// the static library).
#include <QString>

#include <atomic>
#include <typeinfo>
#include <vector>

// What a counted class stands for, where the platform stand-ins need to tell
// them apart (GDI objects are reported apart by the process figures).
enum class LiveKind { Object, GdiObject };

namespace LiveObjects {

struct ClassCount {
  QString name;  // the class's C++ name, as the census shows it
  LiveKind kind = LiveKind::Object;
  qint64 live = 0;
};

// Adds a class to the registry; called once per class.
void Enrol(const std::type_info& type, const std::atomic<qint64>* live, LiveKind kind);

// Every class that has had an object, with its current count, in the order
// the classes enrolled.
[[nodiscard]] std::vector<ClassCount> Classes();

// The live objects of the class with that name, as the census shows it; 0
// for a class that has had none.
[[nodiscard]] qint64 Live(QStringView className);

// The number of live objects of every counted class together.
[[nodiscard]] qint64 Total();

// The number of live objects of the classes of the given kind.
[[nodiscard]] qint64 Total(LiveKind kind);

}  // namespace LiveObjects

template <class T, LiveKind Kind = LiveKind::Object>
class LiveCounter {
 public:
  // Live objects of T. Counts move with relaxed atomics: objects may end on
  // worker threads, and only the total matters.
  [[nodiscard]] static qint64 Live() { return sLive.load(std::memory_order_relaxed); }

 protected:
  LiveCounter() noexcept { Count(); }
  LiveCounter(const LiveCounter&) noexcept { Count(); }
  LiveCounter& operator=(const LiveCounter&) noexcept = default;
  ~LiveCounter() { sLive.fetch_sub(1, std::memory_order_relaxed); }

 private:
  static void Count() noexcept {
    // Enrolment runs once, on the first construction, when T is complete.
    static const bool enrolled = (LiveObjects::Enrol(typeid(T), &sLive, Kind), true);
    (void)enrolled;
    sLive.fetch_add(1, std::memory_order_relaxed);
  }

  static inline std::atomic<qint64> sLive{0};
};
