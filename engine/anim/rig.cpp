/*
 * Turns the JSON text of a rig into bones, slots and animations, and evaluates the timed keys
 * those animations hold. Parse reads the scale, then the bones, the slots and the animations, in
 * that order, because names are turned into indices of what was read before. The readers share one
 * LoadContext: its nested scopes say where in the text a message belongs, and reading goes on
 * after many errors so that one load reports several. A rig with an error is dropped whole at the
 * end. At run time SampleKeys finds the keys around a time and KeyCurve::Evaluate shapes the way
 * between them.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/field_codecs.h"
#include "engine/content/load_context.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using nlohmann::json;

// Stands in for a section of the wrong type: the error is reported once, then the loop over the
// section has nothing to visit.
const json kEmpty = json::object();

// x(s) of the curve from (0,0) over (x1,y1), (x2,y2) to (1,1).
float BezierAt(float p1, float p2, float s) {
  // The start point is 0 and drops out of the sum, and the end point is 1, so its weight stands
  // alone. The same formula serves x and y. With p1 = 0.42, p2 = 0.58 and s = 0.5 the terms are
  // 0.1575 + 0.2175 + 0.125 = 0.5.
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// An absent key counts as success and leaves out as it was, so the default of the struct being
// filled stands. False means that an error was reported, and out is untouched then too.
bool ReadFloat(const json& j, const char* key, float& out, LoadContext& c) {
  if (!j.contains(key)) return true;
  LoadContext::Scope at(c, key);
  if (!j[key].is_number()) {
    c.Error("expected a number");
    return false;
  }
  // Checked before the conversion below, since JSON numbers can lie beyond what a float holds.
  if (!FitsFloat(j[key])) {
    c.Error(kBeyondFloat);
    return false;
  }
  out = j[key].get<float>();
  return true;
}

// A missing, non-string or empty name gives the same error. The test for presence must come first,
// as a const json may not be indexed by a key it lacks. Callers check beforehand that j is an
// object.
bool ReadName(const json& j, std::string& out, LoadContext& c) {
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
    LoadContext::Scope at(c, "name");
    c.Error("expected a name");
    return false;
  }
  out = j["name"].get<std::string>();
  return true;
}

// With no curve, with "linear" or after an error, out keeps the curve it came with. Nothing is
// returned: the key itself is kept, and the error in the context is what later rejects the rig.
void ReadCurve(const json& key, KeyCurve& out, LoadContext& c) {
  if (!key.contains("curve")) return;
  LoadContext::Scope at(c, "curve");
  const json& curve = key["curve"];
  if (curve.is_string() && curve == "linear") return;
  if (curve.is_string() && curve == "stepped") {
    out.kind = KeyCurve::Kind::Stepped;
    return;
  }
  float v[4];
  if (curve.is_array() && ReadNumbers(curve, v, 4, 4)) {
    // x outside 0..1 would make time run backwards along the curve.
    if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) {
      c.Error("expected the curve's x1 and x2 between 0 and 1");
      return;
    }
    // y1 and y2 are not limited, so a curve may overshoot the next key's value or dip below the
    // last one's on the way.
    out = {KeyCurve::Kind::Bezier, v[0], v[1], v[2], v[3]};
    return;
  }
  c.Error("expected \"linear\", \"stepped\" or a cubic curve [x1, y1, x2, y2]");
}

// The form decides how a key's four numbers are used: Value fills v[0], XY fills v[0] and v[1],
// Color fills v[0] to v[3] as r, g, b, a, and Attachment puts an index into the slot's attachments
// in v[0].
enum class KeyForm { Value, XY, Color, Attachment };

// Reads a list of keys; slot is the slot an attachment key names pictures of.
std::vector<RigKey> ReadKeys(const json& list, KeyForm form, const RigSlot* slot, LoadContext& c) {
  // A bad key is reported and left out while the rest are still read. The result is sorted by
  // time, which SampleKeys and LastTime depend on. The slot may be null except with
  // KeyForm::Attachment, which looks names up in it.
  std::vector<RigKey> keys;
  if (!list.is_array()) {
    c.Error("expected a list of keys {\"time\": seconds, ...}");
    return keys;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope at(c, std::to_string(i));
    const json& k = list[i];
    if (!k.is_object()) {
      c.Error("expected a key {\"time\": seconds, ...}");
      continue;
    }
    RigKey key;
    if (k.contains("time") &&
        (!k["time"].is_number() || !FitsFloat(k["time"]) || k["time"].get<float>() < 0)) {
      LoadContext::Scope atTime(c, "time");
      c.Error("expected a time in seconds, 0 or more");
      continue;
    }
    // A key without a time keeps RigKey's own default.
    if (k.contains("time")) key.time = k["time"].get<float>();
    bool ok = true;
    switch (form) {
      case KeyForm::Value:
        ok = ReadFloat(k, "value", key.v[0], c);
        break;
      case KeyForm::XY:
        ok = ReadFloat(k, "x", key.v[0], c) && ReadFloat(k, "y", key.v[1], c);
        break;
      case KeyForm::Color: {
        Color color;
        LoadContext::Scope atColor(c, "color");
        ok = k.contains("color") && ParseColor(k["color"], color);
        if (!ok) c.Error("expected a colour \"#RRGGBB(AA)\" or [r, g, b, a]");
        key.v[0] = color.r, key.v[1] = color.g, key.v[2] = color.b, key.v[3] = color.a;
        break;
      }
      case KeyForm::Attachment: {
        LoadContext::Scope atName(c, "name");
        // An index must not be blended: halfway from attachment 1 to attachment 3 a linear key
        // would show attachment 2. Stepped holds the earlier index until the next key's time.
        key.curve.kind = KeyCurve::Kind::Stepped;
        if (k.contains("name") && k["name"].is_null()) {
          key.v[0] = -1;  // hides the slot
        } else if (!k.contains("name") || !k["name"].is_string()) {
          c.Error("expected the name of one of the slot's attachments, or null");
          ok = false;
        } else {
          int index = slot->FindAttachment(k["name"].get<std::string>());
          if (index < 0) {
            c.Error("expected one of the attachments of slot '" + slot->name + "', got '" +
                    k["name"].get<std::string>() + "'");
            ok = false;
          }
          key.v[0] = static_cast<float>(index);
        }
        break;
      }
    }
    // Attachment keys skip this, so a "curve" in the content cannot replace their stepped kind.
    if (form != KeyForm::Attachment) ReadCurve(k, key.curve, c);
    if (ok) keys.push_back(key);
  }
  // Stable, so keys with equal times stay in file order, which makes a sudden jump possible. With
  // values 10 and then 50 both at 1 s, the blend runs towards 10 until 1 s, and from 1 s on the
  // value starts from 50.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const RigKey& a, const RigKey& b) { return a.time < b.time; });
  return keys;
}

// Reads only the last key, so the list must already be sorted. An empty list leaves the time found
// so far.
float LastTime(const std::vector<RigKey>& keys, float sofar) {
  return keys.empty() ? sofar : std::max(sofar, keys.back().time);
}

// The index of a bone in rig.bones is what parents, slots and timelines refer to, so the order
// must not change afterwards.
void ReadBones(const json& list, Rig& rig, LoadContext& c) {
  LoadContext::Scope at(c, "bones");
  if (!list.is_array() || list.empty()) return c.Error("expected a list of bones, the root first");
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope atBone(c, std::to_string(i));
    const json& b = list[i];
    if (!b.is_object()) {
      c.Error("expected a bone {\"name\": ..., \"parent\": ...}");
      continue;
    }
    RigBone bone;
    if (!ReadName(b, bone.name, c)) continue;
    // FindBone returns the first match, so a second bone of the same name could never be reached
    // by name.
    if (rig.FindBone(bone.name) >= 0) {
      LoadContext::Scope atName(c, "name");
      c.Error("expected a bone name not used before, got '" + bone.name + "' again");
      continue;
    }
    if (b.contains("parent")) {
      LoadContext::Scope atParent(c, "parent");
      // The search sees just the bones accepted so far, so a parent's index is always lower than
      // its child's. This rules out cycles, and one pass in list order meets parents first. A
      // refused bone is not in the list, so its children are reported as well.
      bone.parent = b["parent"].is_string() ? rig.FindBone(b["parent"].get<std::string>()) : -1;
      if (bone.parent < 0) {
        c.Error("expected the name of a bone listed before this one");
        continue;
      }
    } else if (!rig.bones.empty()) {
      c.Error("expected a \"parent\": only the first bone is the root");
      continue;
    }
    // Results are ignored on purpose of the flow here: a bad number is already reported, and
    // adding the bone anyway lets later bones find it as their parent without follow-on errors.
    ReadFloat(b, "x", bone.x, c);
    ReadFloat(b, "y", bone.y, c);
    ReadFloat(b, "rotation", bone.rotation, c);
    ReadFloat(b, "scaleX", bone.scaleX, c);
    ReadFloat(b, "scaleY", bone.scaleY, c);
    rig.bones.push_back(bone);
  }
}

// Gives null when the picture does not load. The new sprite uses the rig's pixels per unit, not
// the scale of the sprite that was loaded.
std::shared_ptr<Sprite> SpriteWithPivot(const std::string& path, Vec2 pivot, float ppu) {
  std::shared_ptr<Sprite> whole = Resources::Load<Sprite>(path);
  if (!whole) return nullptr;
  // The same picture (so its rasters are shared in the texture cache) with the attachment's pivot.
  return std::make_shared<Sprite>(whole->picture(), whole->rect(), pivot, ppu, whole->name());
}

void ReadAttachment(const json& a, RigSlot& slot, float ppu, LoadContext& c) {
  if (!a.is_object()) return c.Error("expected an attachment {\"name\": ..., \"picture\": ...}");
  RigAttachment att;
  if (!ReadName(a, att.name, c)) return;
  if (slot.FindAttachment(att.name) >= 0) {
    LoadContext::Scope at(c, "name");
    return c.Error("expected an attachment name not used before in this slot");
  }
  {
    // The braces end this scope before the next fields are read, so that their errors are not
    // placed under "picture".
    LoadContext::Scope at(c, "picture");
    if (!a.contains("picture") || !a["picture"].is_string())
      return c.Error("expected a picture path like \"pictures/rigs/nina/head\"");
    att.picturePath = a["picture"].get<std::string>();
  }
  if (a.contains("pivot")) {
    LoadContext::Scope at(c, "pivot");
    float v[2];
    if (ReadNumbers(a["pivot"], v, 2, 2))
      att.pivot = {v[0], v[1]};
    else
      c.Error("expected [x, y] as fractions of the picture");
  }
  ReadFloat(a, "x", att.x, c);
  ReadFloat(a, "y", att.y, c);
  ReadFloat(a, "rotation", att.rotation, c);
  if (a.contains("scale")) {
    LoadContext::Scope at(c, "scale");
    float v[2];
    if (a["scale"].is_number())
      att.scaleX = att.scaleY = a["scale"].get<float>();
    else if (ReadNumbers(a["scale"], v, 2, 2))
      att.scaleX = v[0], att.scaleY = v[1];
    else
      c.Error("expected a number or [x, y]");
  }
  // The attachment is added even when the sprite is null, which keeps its name and index valid for
  // the slot and for attachment keys.
  att.sprite = SpriteWithPivot(att.picturePath, att.pivot, ppu);
  slot.attachments.push_back(std::move(att));
}

// The bones must have been read already. The position in rig.slots is both the draw order and the
// index that timelines store.
void ReadSlots(const json& list, Rig& rig, LoadContext& c) {
  LoadContext::Scope at(c, "slots");
  if (!list.is_array()) return c.Error("expected a list of slots in draw order");
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope atSlot(c, std::to_string(i));
    const json& s = list[i];
    if (!s.is_object()) {
      c.Error("expected a slot {\"name\": ..., \"bone\": ..., \"attachments\": [...]}");
      continue;
    }
    RigSlot slot;
    if (!ReadName(s, slot.name, c)) continue;
    if (rig.FindSlot(slot.name) >= 0) {
      LoadContext::Scope atName(c, "name");
      c.Error("expected a slot name not used before, got '" + slot.name + "' again");
      continue;
    }
    {
      LoadContext::Scope atBone(c, "bone");
      slot.bone = s.contains("bone") && s["bone"].is_string()
                      ? rig.FindBone(s["bone"].get<std::string>())
                      : -1;
      if (slot.bone < 0) {
        c.Error("expected the name of one of the rig's bones");
        continue;
      }
    }
    if (s.contains("color")) {
      LoadContext::Scope atColor(c, "color");
      if (!ParseColor(s["color"], slot.color))
        c.Error("expected a colour \"#RRGGBB(AA)\" or [r, g, b, a]");
    }
    if (s.contains("attachments")) {
      LoadContext::Scope atList(c, "attachments");
      const json& atts = s["attachments"];
      if (!atts.is_array()) {
        c.Error("expected a list of attachments");
      } else {
        for (std::size_t k = 0; k < atts.size(); ++k) {
          LoadContext::Scope atAtt(c, std::to_string(k));
          ReadAttachment(atts[k], slot, rig.pixelsPerUnit, c);
        }
      }
    }
    // Without an "attachment" field the slot starts with its first attachment. An explicit null
    // starts it hidden as -1, and an unknown name also gives -1 but with an error.
    slot.attachment = slot.attachments.empty() ? -1 : 0;
    if (s.contains("attachment")) {
      LoadContext::Scope atAtt(c, "attachment");
      if (s["attachment"].is_null()) {
        slot.attachment = -1;
      } else {
        slot.attachment = s["attachment"].is_string()
                              ? slot.FindAttachment(s["attachment"].get<std::string>())
                              : -1;
        if (slot.attachment < 0) c.Error("expected the name of one of the slot's attachments");
      }
    }
    rig.slots.push_back(std::move(slot));
  }
}

// Needs the finished bones and slots, since timelines store indices into them. An unknown bone or
// slot name is reported and its timeline skipped.
void ReadAnimation(const std::string& name, const json& a, Rig& rig, LoadContext& c) {
  LoadContext::Scope at(c, name);
  if (!a.is_object()) return c.Error("expected an animation {\"bones\", \"slots\", \"events\"}");
  RigAnimation anim;
  anim.name = name;
  // Grows to the latest time of any key or event kept below and becomes the length when no
  // duration is given. With rotation keys up to 1.5 s and an event at 2 s it ends as 2.
  float last = 0;
  if (a.contains("bones")) {
    LoadContext::Scope atBones(c, "bones");
    if (!a["bones"].is_object()) c.Error("expected {bone name: timelines}");
    const json& all = a["bones"].is_object() ? a["bones"] : kEmpty;
    // The JSON library keeps object members sorted by name, so timelines are stored in that order
    // and not in the order of the text.
    for (const auto& [boneName, lines] : all.items()) {
      LoadContext::Scope atBone(c, boneName);
      RigBoneTimeline line;
      line.bone = rig.FindBone(boneName);
      if (line.bone < 0) {
        c.Error("expected the name of one of the rig's bones");
        continue;
      }
      if (!lines.is_object()) {
        c.Error("expected {\"rotate\", \"translate\", \"scale\"}");
        continue;
      }
      for (const auto& [kind, keys] : lines.items()) {
        LoadContext::Scope atKind(c, kind);
        if (kind == "rotate")
          line.rotate = ReadKeys(keys, KeyForm::Value, nullptr, c);
        else if (kind == "translate")
          line.translate = ReadKeys(keys, KeyForm::XY, nullptr, c);
        else if (kind == "scale")
          line.scale = ReadKeys(keys, KeyForm::XY, nullptr, c);
        else
          c.Error("expected \"rotate\", \"translate\" or \"scale\"");
      }
      last = LastTime(line.scale, LastTime(line.translate, LastTime(line.rotate, last)));
      anim.bones.push_back(std::move(line));
    }
  }
  if (a.contains("slots")) {
    LoadContext::Scope atSlots(c, "slots");
    if (!a["slots"].is_object()) c.Error("expected {slot name: timelines}");
    const json& all = a["slots"].is_object() ? a["slots"] : kEmpty;
    for (const auto& [slotName, lines] : all.items()) {
      LoadContext::Scope atSlot(c, slotName);
      RigSlotTimeline line;
      line.slot = rig.FindSlot(slotName);
      if (line.slot < 0) {
        c.Error("expected the name of one of the rig's slots");
        continue;
      }
      if (!lines.is_object()) {
        c.Error("expected {\"attachment\", \"color\", \"alpha\"}");
        continue;
      }
      // The reference stays valid because rig.slots does not grow while animations are read.
      const RigSlot& slot = rig.slots[static_cast<std::size_t>(line.slot)];
      for (const auto& [kind, keys] : lines.items()) {
        LoadContext::Scope atKind(c, kind);
        if (kind == "attachment")
          line.attachment = ReadKeys(keys, KeyForm::Attachment, &slot, c);
        else if (kind == "color")
          line.color = ReadKeys(keys, KeyForm::Color, nullptr, c);
        else if (kind == "alpha")
          line.alpha = ReadKeys(keys, KeyForm::Value, nullptr, c);
        else
          c.Error("expected \"attachment\", \"color\" or \"alpha\"");
      }
      last = LastTime(line.alpha, LastTime(line.color, LastTime(line.attachment, last)));
      anim.slots.push_back(std::move(line));
    }
  }
  if (a.contains("events")) {
    LoadContext::Scope atEvents(c, "events");
    const json& list = a["events"];
    if (!list.is_array()) c.Error("expected a list of events {\"time\", \"name\"}");
    // The type is tested again because the error above does not leave the function.
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
      LoadContext::Scope atEvent(c, std::to_string(i));
      RigEvent e;
      if (!list[i].is_object() || !ReadName(list[i], e.name, c)) continue;
      if (!ReadFloat(list[i], "time", e.time, c)) continue;
      last = std::max(last, e.time);
      anim.events.push_back(std::move(e));
    }
    // Events at the same time keep the order in which the content lists them.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const RigEvent& x, const RigEvent& y) { return x.time < y.time; });
  }
  // With nothing later than time 0 the duration stays 0, and the lower limit further down leaves
  // it so. A given duration replaces this value even if it is shorter than the last key's time.
  anim.duration = last;
  // Opened outside the condition because the warning below concerns "duration" too, even when the
  // length came from the keys.
  LoadContext::Scope atDuration(c, "duration");
  if (a.contains("duration")) {
    if (!a["duration"].is_number() || !FitsFloat(a["duration"]) || a["duration"].get<float>() <= 0)
      c.Error("expected a duration in seconds, more than 0");
    else
      anim.duration = a["duration"].get<float>();
  }
  // A play far shorter than a frame would loop thousands of times a frame.
  if (anim.duration > 0 && anim.duration < kShortestRigAnimation) {
    c.Warning("expected a duration of at least " +
              std::to_string(std::lround(kShortestRigAnimation * 1000)) +
              " ms; the animation lasts that long");
    anim.duration = kShortestRigAnimation;
  }
  rig.animations.push_back(std::move(anim));
}

}  // namespace

// Maps the fraction of time between two keys to the fraction of the change. For the curve 0.42, 0,
// 0.58, 1 at t = 0.25, the first guess s = 0.25 gives x of about 0.274, too far, so hi becomes
// 0.25 and s becomes 0.125. The search settles near s = 0.225, where y is about 0.13.
float KeyCurve::Evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (kind) {
    case Kind::Linear:
      return t;
    case Kind::Stepped:
      // Stays 0 for the whole span and reaches 1 only at its end.
      return t >= 1 ? 1 : 0;
    case Kind::Bezier:
      break;
  }
  // x(s) rises monotonically for x1, x2 in 0..1: bisect for the s where x(s) = t.
  float lo = 0, hi = 1, s = t;
  // The halvings are bounded, so the loop ends even if rounding keeps x from coming within the
  // tolerance. At t = 0 and t = 1 the first guess is already exact, so the curve meets both keys
  // precisely.
  for (int i = 0; i < 24; ++i) {
    float x = BezierAt(x1, x2, s);
    if (std::fabs(x - t) < 1e-5f) break;
    (x < t ? lo : hi) = s;
    s = (lo + hi) / 2;
  }
  return BezierAt(y1, y2, s);
}

// Returns false and leaves out untouched when there are no keys, so the caller can keep its own
// value. The keys must be sorted by time. Before the first key and from the last one on, that
// key's value is held.
bool SampleKeys(const std::vector<RigKey>& keys, float time, float out[4]) {
  if (keys.empty()) return false;
  // Finds the first key strictly later than time, so a time exactly on a key starts from that key.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const RigKey& k) { return t < k.time; });
  if (after == keys.begin() || after == keys.end()) {
    const RigKey& k = after == keys.begin() ? keys.front() : keys.back();
    std::copy(std::begin(k.v), std::end(k.v), out);
    return true;
  }
  const RigKey& a = *(after - 1);
  const RigKey& b = *after;
  float span = b.time - a.time;
  // The curve belongs to the key being left, so the last key's curve has no effect. Linear keys of
  // 10 at 1 s and 30 at 3 s, sampled at 1.5 s, give f = 0.5 / 2 = 0.25 and the value 15.
  float f = a.curve.Evaluate(span > 0 ? (time - a.time) / span : 1);
  // All four numbers are blended whatever the key's form. Rotations are plain numbers here: going
  // from 350 to 10 turns back through 180 and does not cross 360.
  for (int i = 0; i < 4; ++i) out[i] = Lerp(a.v[i], b.v[i], f);
  return true;
}

// Like FindBone and FindSlot, compares names exactly, case included, and gives -1 when there is no
// match.
int RigSlot::FindAttachment(const std::string& attachmentName) const {
  for (std::size_t i = 0; i < attachments.size(); ++i)
    if (attachments[i].name == attachmentName) return static_cast<int>(i);
  return -1;
}

int Rig::FindBone(const std::string& boneName) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == boneName) return static_cast<int>(i);
  return -1;
}

int Rig::FindSlot(const std::string& slotName) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slotName) return static_cast<int>(i);
  return -1;
}

// Null for an unknown name. The pointer leads into the animations vector, so it holds only while
// the rig lives and that vector is not changed.
const RigAnimation* Rig::FindAnimation(const std::string& animationName) const {
  for (const RigAnimation& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

// Returns null if the context has failed, so pass one without earlier errors.
std::shared_ptr<Rig> Rig::Parse(const std::string& text, const std::string& name, LoadContext& c) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    c.Error("expected a JSON object {\"bones\", \"slots\", \"animations\"}");
    return nullptr;
  }
  auto rig = std::make_shared<Rig>();
  // The rig is named after the last part of the path: "rigs/nina" gives "nina".
  std::size_t slash = name.find_last_of('/');
  rig->name = slash == std::string::npos ? name : name.substr(slash + 1);
  // Must be read before the slots, whose sprites are built with it.
  if (ReadFloat(root, "pixelsPerUnit", rig->pixelsPerUnit, c) && rig->pixelsPerUnit <= 0) {
    LoadContext::Scope at(c, "pixelsPerUnit");
    c.Error("expected a number more than 0");
    rig->pixelsPerUnit = 100;
  }
  // A missing list is passed on as null, so ReadBones reports it like any other value that is not
  // a list.
  ReadBones(root.contains("bones") ? root["bones"] : json(), *rig, c);
  // Slots and animations name bones: without a sound skeleton there is nothing to read.
  if (c.failed()) return nullptr;
  if (root.contains("slots")) ReadSlots(root["slots"], *rig, c);
  if (root.contains("animations")) {
    LoadContext::Scope at(c, "animations");
    const json& anims = root["animations"];
    if (!anims.is_object()) {
      c.Error("expected {animation name: animation}");
    } else {
      for (const auto& [animName, anim] : anims.items()) ReadAnimation(animName, anim, *rig, c);
    }
  }
  // Reports misspelt sections such as "slot", which would otherwise be silently ignored. Unknown
  // fields inside a bone, slot, attachment or key are not reported.
  for (const auto& [key, value] : root.items()) {
    if (key != "pixelsPerUnit" && key != "bones" && key != "slots" && key != "animations") {
      LoadContext::Scope at(c, key);
      c.Error("expected \"pixelsPerUnit\", \"bones\", \"slots\" or \"animations\"");
    }
  }
  if (c.failed()) return nullptr;
  return rig;
}

// Has to run before a rig is loaded through Resources.
void Rig::RegisterLoader() {
  Resources::RegisterLoader<Rig>(
      {".rig.json"}, [](const std::string& bytes, const std::string& path) -> std::shared_ptr<Rig> {
        // The suffix is put back so that messages name the whole file.
        LoadContext context(path + ".rig.json");
        return Parse(bytes, path, context);
      });
}

}  // namespace engine
