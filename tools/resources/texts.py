"""*.texts.yaml: entries of the thirteen text tables, which are property lists."""

import plistlib

from .source import SourceError

SUFFIX = ".texts.yaml"

# The word in each language's file name.
LANGUAGES = {
    "zh": "zhongwen", "en": "yingyu", "ar": "alaboyu", "pt": "putaoyayu", "es": "xibanyayu", "vi": "yuenanyu",
    "id": "yinniyu", "ru": "eyu", "fr": "fayu", "ko": "hanyu", "ja": "riyu", "th": "taiyu", "de": "deyu",
}


def read(source):
    texts = source.mapping()
    for name, words in texts.items():
        if not isinstance(words, dict):
            raise SourceError(f"{name}: expected a text for each language")
        for language in words:
            if language not in LANGUAGES:
                raise SourceError(f"{name}: {language!r} is not a language (quote a text that holds a comma)")
        for language in LANGUAGES:
            if not isinstance(words.get(language), str) or not words[language]:
                raise SourceError(f"{name}: no text for {language}")
    return texts.items()


def plan(recipes, _catalogue):
    return {f"language/language_{word}.xml": [{"id": name, "info": recipes[name][language]} for name in sorted(recipes)]
            for language, word in LANGUAGES.items()}


def make(recipe):
    return plistlib.dumps(recipe)
