#pragma once
// TypeDesc: what the engine knows of one C++ type that data, scripts and messages can reach: how to read
// it from a data file, turn it into a Value and back, copy it (remapping references inside a copied
// tree) and walk into it (fields of records and components, elements of lists).

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Value.h"

namespace platform {

class Tracked;

enum class TypeKind { Bool, Int, Float, String, Vec2, Vec3, Color, Enum, Record, List, ObjectRef, ComponentRef, Any };

// Maps handles of the original tree to those of its copy while a tree is copied.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  virtual Tracked* Map(Tracked* original) const = 0;
};

// Receives what a data file asks for that cannot be settled while reading: references, and errors.
class DataReader {
 public:
  virtual ~DataReader() = default;
  // `slot` is a Ref of `type`; `text` is the reference as written ("/Canvas/Menu", "./Hand#Animator").
  virtual void DeferReference(const TypeDesc& type, void* slot, std::string text) = 0;
  virtual void Fail(std::string message) = 0;
  // The field being read, so that errors name it ("fields[2].tag").
  virtual void EnterField(std::string_view name) = 0;
  virtual void EnterIndex(size_t index) = 0;
  virtual void Leave() = 0;
};

class TypeDesc;

struct FieldDesc {
  std::string name;
  const TypeDesc* type;
  std::function<void*(void* owner)> address;  // `owner` points to the record's exact type
  // Why a value read from data is refused (the whole file fails); empty when it is fine. Null: any value.
  std::function<std::string(const void* field)> check;
};

class TypeDesc {
 public:
  TypeDesc(std::string name, TypeKind kind) : name_(std::move(name)), kind_(kind) {}
  virtual ~TypeDesc() = default;
  TypeDesc(const TypeDesc&) = delete;
  TypeDesc& operator=(const TypeDesc&) = delete;

  const std::string& Name() const { return name_; }
  TypeKind Kind() const { return kind_; }

  virtual Value Get(const void* data) const = 0;
  // How well `value` converts to this type: 0 not at all, 1 by conversion, 2 exactly.
  virtual int Match(const Value& value) const = 0;
  // Stores a value that matches; false (nothing changed) when it does not.
  virtual bool Set(void* data, const Value& value) const = 0;
  virtual void Copy(void* destination, const void* source, const RefRemap& remap) const = 0;
  virtual void Read(void* data, const nlohmann::json& json, DataReader& reader) const = 0;

  // Records and components: their fields, in binding order.
  virtual const std::vector<FieldDesc>* Fields() const { return nullptr; }
  const FieldDesc* FindField(std::string_view name) const;

  // Members found by name in the data rather than bound (a material's named floats); a null address
  // when `data` holds none of that name.
  struct Entry {
    const TypeDesc* type = nullptr;
    void* address = nullptr;
  };
  virtual Entry FindEntry(void*, std::string_view) const { return {}; }

  // Lists.
  virtual const TypeDesc* ElementType() const { return nullptr; }
  virtual size_t Count(const void*) const { return 0; }
  virtual void* ElementAt(void*, size_t) const { return nullptr; }

 private:
  std::string name_;
  TypeKind kind_;
};

}  // namespace platform
