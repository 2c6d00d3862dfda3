#pragma once
// The prop bag as the prop makers see it, faked: ids counted up from 1000,
// records kept in order (or refused), filings and bag-window refreshes
// counted. Installed for its lifetime.
#include "props/codec/NewPropBag.h"

#include <QByteArray>
#include <QtEndian>

#include <vector>

struct NewPropBagFake {
  struct Stored {
    QByteArray record;
    std::int32_t id = 0;
    std::uint32_t checksum = 0;
    std::int64_t flushMs = -1;
  };
  NewPropBagFake() {
    PropM::NewPropBag bag;
    bag.createpropid = [this](std::uint32_t) { return nextId++; };
    bag.PropBagWrite = [this](const QByteArray& record, std::int32_t id, std::uint32_t crc, std::int64_t flush) {
      if (refuse) return false;
      stored.push_back({record, id, crc, flush});
      return true;
    };
    bag.PropBagSaveAfterEdit = [this](std::int32_t id, std::uint32_t crc) { filed.emplace_back(id, crc); };
    bag.updatepropwindow = [this] { ++windowRefreshes; };
    PropM::SetNewPropBag(std::move(bag));
  }
  ~NewPropBagFake() { PropM::UseBagStoreForNewProps(); }
  NewPropBagFake(const NewPropBagFake&) = delete;
  NewPropBagFake& operator=(const NewPropBagFake&) = delete;

  // A big-endian 16-bit or 32-bit field of a stored record.
  [[nodiscard]] static qint16 i16(const QByteArray& record, qsizetype at) {
    return qFromBigEndian<qint16>(record.constData() + at);
  }
  [[nodiscard]] static quint32 u32(const QByteArray& record, qsizetype at) {
    return qFromBigEndian<quint32>(record.constData() + at);
  }

  bool refuse = false;
  std::int32_t nextId = 1000;
  std::vector<Stored> stored;
  std::vector<std::pair<std::int32_t, std::uint32_t>> filed;
  int windowRefreshes = 0;
};
