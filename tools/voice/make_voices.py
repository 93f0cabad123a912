#!/usr/bin/env python3
"""Speaks every page of every book part, and every answer a decision types into a page, in the three
languages, with the speech synthesiser espeak-ng (through its library, for its word events), and
writes the narration the book plays:

  assets/voices/<lang>/<key>.ogg    the spoken text, Ogg Vorbis, mono
  assets/voices/<lang>/<key>.json   {"text": the spoken text, "length": seconds,
                                     "words": [[start, end], ...] one pair per word of the text}
  assets/voices/stories/<Story>.json  the story's name and its spoken texts in reading order, per
                                      language, for the grown-ups' recorder

<key> is voice_key(text): the book finds a text's voice from the text it is typing, so a page, an
ending and an answer need no names of their own. The spoken text is the page text without its tags,
with its spaces run together (spoken_text); a "word" is what lies between two spaces.

    tools/voice/make_voices.py            (writes into assets/voices)
    STORYBOOK_VOICE_OUT=DIR make_voices.py  (writes into DIR/voices, for the check)

Needs espeak-ng and vorbis-tools (oggenc). The output is the same byte for byte on every run: the
synthesiser is deterministic for one text spoken by a fresh instance (each text gets its own), and
each Ogg stream's serial number comes from its key.
"""
import array
import ctypes
import json
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "story"))
import story_sources  # noqa: E402

# The synthesiser's voice per language, and a pace for young listeners (its default is 175 words a
# minute). A female variant, pitched a little up, sounds friendlier than the default voice.
VOICES = {"pt": "pt-br+f3", "en": "en-us+f3", "es": "es-419+f3"}
WORDS_PER_MINUTE = 135
PITCH = 55
# Speech is narrow: 16 kHz keeps every consonant; the lowest Vorbis quality keeps files small.
SAMPLE_RATE = 16000
QUALITY = "-1"
# A word ends where its sound falls under this level before the next word starts.
SILENCE = 400

TAG = re.compile(r"<[^<>]*>")


def spoken_text(text):
    """What is spoken of a page text: no tags, single spaces, no spaces at the ends."""
    return " ".join(TAG.sub("", text).split())


def voice_key(text):
    """The name of a spoken text's voice: FNV-1a (64 bits) of its UTF-8 bytes, 16 hex digits."""
    h = 0xCBF29CE484222325
    for byte in spoken_text(text).encode("utf-8"):
        h = ((h ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def story_texts(story):
    """The texts the book types in one book part, in reading order: its pages, the answers its
    decision may type, and its endings."""
    rows = list(story["pages"])
    decision = story.get("decision")
    if decision:
        rows += [card["text"] for card in decision["cards"]]
    for which in ("A", "B"):
        rows += story_sources.ending_pages(story, which)
    return rows


class _Event(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("unique_identifier", ctypes.c_uint),
                ("text_position", ctypes.c_int), ("length", ctypes.c_int),
                ("audio_position", ctypes.c_int), ("sample", ctypes.c_int),
                ("user_data", ctypes.c_void_p), ("id", ctypes.c_char * 8)]


_CALLBACK = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int,
                             ctypes.POINTER(_Event))
_SYNCHRONOUS, _WORD_EVENT, _END_OF_LIST = 2, 1, 0
_RATE, _PITCH = 1, 3
_POSITION_IN_CHARACTERS, _UTF8 = 1, 1


class Synthesiser:
    """espeak-ng's library in its synchronous mode: samples and word events of one text at a time."""

    def __init__(self):
        self.lib = ctypes.CDLL("libespeak-ng.so.1")
        self.rate = self.lib.espeak_Initialize(_SYNCHRONOUS, 0, None, 0)
        if self.rate <= 0:
            sys.exit("espeak-ng cannot start (is espeak-ng-data installed?)")
        self.samples = array.array("h")
        self.words = []  # (character index, milliseconds)
        self.callback = _CALLBACK(self._take)
        self.lib.espeak_SetSynthCallback(self.callback)

    def _take(self, wav, count, events):
        if wav and count > 0:
            self.samples.extend(wav[:count])
        i = 0
        while events[i].type != _END_OF_LIST:
            if events[i].type == _WORD_EVENT:
                self.words.append((events[i].text_position - 1, events[i].audio_position))
            i += 1
        return 0

    def speak(self, lang, text):
        if self.lib.espeak_SetVoiceByName(VOICES[lang].encode()) != 0:
            sys.exit(f"espeak-ng has no voice {VOICES[lang]}")
        self.lib.espeak_SetParameter(_RATE, WORDS_PER_MINUTE, 0)
        self.lib.espeak_SetParameter(_PITCH, PITCH, 0)
        self.samples, self.words = array.array("h"), []
        data = text.encode("utf-8")
        self.lib.espeak_Synth(data, len(data) + 1, 0, _POSITION_IN_CHARACTERS, 0, _UTF8, None, None)
        self.lib.espeak_Synchronize()
        return self.samples, self.words


def word_times(text, samples, events, rate):
    """[start, end] in seconds for each space-separated word of text. A word starts at the first
    word event inside it; a word the synthesiser does not speak (a dash) takes no time where the
    word before it ended. It ends where its sound dies away before the next word starts."""
    spans, at = [], 0
    for word in text.split(" "):
        spans.append((at, at + len(word)))
        at += len(word) + 1
    starts = [None] * len(spans)
    for position, ms in events:
        for i, (begin, end) in enumerate(spans):
            if begin <= position < end and starts[i] is None:
                starts[i] = ms / 1000.0
    total = len(samples) / rate
    times, previous_end = [], 0.0
    for i, start in enumerate(starts):
        if start is None:
            times.append([round(previous_end, 3), round(previous_end, 3)])
            continue
        start = max(start, previous_end)
        following = [s for s in starts[i + 1:] if s is not None]
        limit = following[0] if following else total
        last = int(limit * rate)
        first = int(start * rate)
        while last > first and abs(samples[last - 1]) < SILENCE:
            last -= 1
        end = max(start, min(limit, last / rate))
        times.append([round(start, 3), round(end, 3)])
        previous_end = end
    return times, round(total, 3)


def write_wav(path, samples, rate):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(samples.tobytes())


def encode(wav, ogg, key):
    serial = str(int(key[:8], 16) & 0x7FFFFFFF)
    subprocess.run(["oggenc", "-Q", "-q", QUALITY, "--resample", str(SAMPLE_RATE), "-s", serial,
                    "-o", ogg, wav], check=True)


def make_voice(job):
    """Speaks one text and writes its clip and timing file. The synthesiser carries a little of each
    text into the next, so every text is spoken by a fresh one (in a process of its own): a voice
    then does not depend on which texts came before it."""
    lang, key, text, folder, scratch = job
    synth = Synthesiser()
    samples, events = synth.speak(lang, text)
    words, length = word_times(text, samples, events, synth.rate)
    with open(os.path.join(folder, key + ".json"), "w", encoding="utf-8") as timing:
        json.dump({"text": text, "length": length, "words": words}, timing, ensure_ascii=False)
        timing.write("\n")
    wav = os.path.join(scratch, f"{lang}-{key}.wav")
    write_wav(wav, samples, synth.rate)
    encode(wav, os.path.join(folder, key + ".ogg"), key)


def main():
    out = os.path.join(os.environ.get("STORYBOOK_VOICE_OUT") or os.path.join(ROOT, "assets"), "voices")
    if shutil.which("oggenc") is None:
        sys.exit("oggenc is missing (Debian: vorbis-tools)")
    names = dict(story_sources.text_groups()).get("story_names", {})
    stories, texts = {}, {lang: {} for lang in story_sources.LANGS}
    for story in story_sources.books():
        rows = stories.setdefault(story["story"], [])
        for row in story_texts(story):
            spoken = {lang: spoken_text(row[lang]) for lang in story_sources.LANGS}
            if spoken not in rows:
                rows.append(spoken)
            for lang in story_sources.LANGS:
                texts[lang][voice_key(row[lang])] = spoken[lang]
    if os.path.isdir(out):
        shutil.rmtree(out)
    with tempfile.TemporaryDirectory(prefix="storybook-voices-") as scratch:
        jobs = []
        for lang, by_key in texts.items():
            os.makedirs(os.path.join(out, lang))
            jobs += [(lang, key, text, os.path.join(out, lang), scratch)
                     for key, text in sorted(by_key.items())]
        with multiprocessing.get_context("fork").Pool(os.cpu_count() or 2, maxtasksperchild=1) as pool:
            pool.map(make_voice, jobs, chunksize=1)
    os.makedirs(os.path.join(out, "stories"))
    for name, rows in sorted(stories.items()):
        with open(os.path.join(out, "stories", name + ".json"), "w", encoding="utf-8") as index:
            json.dump({"story": name, "names": names.get(name, {}), "texts": rows}, index,
                      ensure_ascii=False, indent=1)
            index.write("\n")


if __name__ == "__main__":
    main()
