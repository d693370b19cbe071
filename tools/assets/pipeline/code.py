"""Reads the game's C++ for the names of resources that it asks for."""

import re

FILE_LITERAL = re.compile(r'(?<![+<] )"([A-Za-z][\w/%-]*\.(?:png|atlas|plist|gaf|wav|mp3|aif|ogg))"')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# For each function, what it is given the name of, and in which arguments.
_CALLS = {
    "copyText": ("copy", 0), "getTextFromCopyData": ("copy", 0),
    "populateHelpData": ("help", 0), "switchHelp": ("help", 0), "createMatchHelp": ("help", 0),
    "getHelpDataDictionaryForScreen": ("help", 0),
    "populateBaseScreen": ("layout", 0), "getAssetsInfoDict": ("layout", 0),
    "playSoundEffect": ("sound", 0), "setImage": ("picture", -1), "MOXSkeletonAnimation::create": ("file", 0),
    "setAnimation": ("animation", 1), "addAnimation": ("animation", 1), "play": ("animation", 0),
    "queue": ("animation", 0), "celebrate": ("animation", 0, 1), "playReaction": ("animation", 0, 1),
    "setSkin": ("skin", 0), "playSequence": ("sequence", 0),
}
_CALL = re.compile(rf'\b({"|".join(_CALLS)})\(')
_EVENT_TEST = re.compile(r'event\.name [!=]= ("\w+"|k\w+)')
_CONSTANT = re.compile(r'\b(k[A-Z]\w*) = "([^"\n]*)";')
_TOKEN = re.compile(rf"{STRING.pattern}|[(){{}},]")
_FORMAT_CALL = re.compile(rf"(?:engine::)?format\({STRING.pattern},")
_CONVERSION = re.compile(r"%\d*(?:s|d|u|zu)")
# Names the files that the game writes, not resources.
_SAVED_FILE_NAMES = "FileNames.h"


def pattern_of(name):
    """What a printf format can spell; None for a plain name."""
    if "%" not in name:
        return None
    return re.compile(_CONVERSION.sub(lambda found: ".*" if found[0][-1] == "s" else r"\d+", re.escape(name)))


def _arguments(text, start):
    """Those of the call whose opening bracket precedes `start`."""
    arguments, depth = [], 0
    for token in _TOKEN.finditer(text, start):
        depth += (token[0] in "({") - (token[0] in ")}")
        if depth < 0 or (depth == 0 and token[0] == ","):
            arguments.append(text[start : token.start()].strip())
            start = token.end()
        if depth < 0:
            break
    return arguments


def _names_in(expression, constants):
    """The names and formats that an expression can be, as far as it spells them out."""
    if spelled := _FORMAT_CALL.match(expression):
        return [spelled[1]]
    if " + " in expression:
        return []
    choices = [choice.strip("() \n") for choice in re.split(r"\s[?:]\s", expression)]
    return [literal[1] if (literal := STRING.fullmatch(choice)) else constants.get(choice.rpartition("::")[2])
            for choice in choices]


class Code:
    """`texts` holds each source file, without its comment lines, by its path from the project's root."""

    def __init__(self, root):
        files = sorted(path for folder in ("src", "platform/host", "desktop") for path in (root / folder).rglob("*")
                       if path.suffix in (".h", ".cpp"))
        self.texts = {path.relative_to(root): re.sub(r"(?m)^ *(//|#include).*", "", path.read_text(encoding="utf-8"))
                      for path in files}

    def strings(self, file_names=""):
        """Every string literal, or those of the files whose names contain `file_names`."""
        return {found for path, text in self.texts.items() if file_names in path.name for found in STRING.findall(text)}

    def _shared_constants(self):
        """Those of the headers, where a name has but one value."""
        values = {}
        for path, text in self.texts.items():
            for name, value in _CONSTANT.findall(text) if path.suffix == ".h" else ():
                values[name] = value if values.get(name, value) == value else None
        return values

    def references(self):
        """(source file, kind, name) for each resource that is named; the name may be a printf format."""
        shared = self._shared_constants()
        for path, text in self.texts.items():
            if path.name == _SAVED_FILE_NAMES:
                continue
            constants = shared | dict(_CONSTANT.findall(self.texts.get(path.with_suffix(".h"), "") + text))
            found = {("file", name) for name in FILE_LITERAL.findall(text)}
            expressions = [("event", tested) for tested in _EVENT_TEST.findall(text)]
            for call in _CALL.finditer(text):
                kind, *places = _CALLS[call[1]]
                arguments = _arguments(text, call.end())
                expressions += [(kind, arguments[place]) for place in places if place < len(arguments)]
            found |= {(kind, name) for kind, given in expressions for name in _names_in(given, constants) if name}
            yield from ((path, kind, name) for kind, name in sorted(found))
