"""Reads the component catalogs (src/entities/catalog) into a checked model for generate_entities.py."""

import re
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

CONTEXTS = ("Config", "Game", "Input", "Meta", "Quest")

TYPE_NAMES = {
    "long": "std::int64_t",
    "string": "std::string",
    "list": "std::vector",
    "map": "OrderedMap",
    "optional": "std::optional",
    "ref": "Ref",
    "GameEntity": "GameEntityRef",
}
# What listeners receive by value; everything else comes by constant reference.
SMALL_TYPES = {
    "bool", "int", "long", "float", "double", "Vec2", "Vec3", "Vec2i", "Vec3i", "DateTime", "EaseType",
    "ItemRarity", "SleepState", "BoosterState", "ButterflyEventState", "InGameEventStatus",
}
COMPONENT_KEYS = {"fields", "shared", "unique", "suffix", "events", "cleanup", "index"}
FIELD = re.compile(r"(?:(internal|derived|transient)(?:\((\w+)\))? )?(.+?) (\w+)(?: = (.+))?")
ID = re.compile(r"id<([\w|]+)>")
# What an id<...> may name besides the components of the configuration: the fixed lists that the check of the
# configuration's references knows (src/frame/config/config_references.cpp).
ID_LISTS = {"ItemRarity", "Perk"}
EVENT = re.compile(r"(?:(late|idle) )?(self|any)( removed)?")


class CatalogError(Exception):
    pass


def lower_first(name):
    return name[0].lower() + name[1:]


def upper_first(name):
    return name[0].upper() + name[1:]


@dataclass
class Field:
    role: str | None
    source: str | None  # the file field that a derived one is worked out from
    type: str
    name: str
    default: str | None

    @property
    def cpp_type(self):
        text = ID.sub("string", self.type)
        return re.sub(r"\w+", lambda word: TYPE_NAMES.get(word[0], word[0]), text)

    @property
    def kinds(self):
        """What an id in this field names, as id<...> gives it; None when the field holds no ids."""
        found = ID.search(self.type)
        return found[1] if found else None

    @property
    def file_name(self):
        """The name under which the file gives this field, or what it is worked out from."""
        return self.source or self.name

    @property
    def small(self):
        return self.type in SMALL_TYPES

    @property
    def is_reference(self):
        return self.type.startswith("ref<") or self.type in ("GameEntity", "UIPropertiesUpdate")

    @property
    def stored(self):
        return self.role in (None, "internal")


@dataclass
class Record:
    """A C++ struct: the class of a component, or a record that components hold."""

    name: str
    fields: list[Field]
    aliases: dict[str, str] = field(default_factory=dict)


@dataclass
class Component:
    name: str
    record: Record
    unique: bool = False
    cleanup: str | None = None
    index: str | None = None

    @property
    def class_name(self):
        return self.record.name

    @property
    def is_flag(self):
        return not self.record.fields

    @property
    def arguments(self):
        return [f for f in self.record.fields if f.role != "internal"]


@dataclass
class Event:
    """A change event, which is also the kind of its listener component."""

    component: Component
    prefix: str
    timing: str | None
    any: bool
    removed: bool

    @property
    def callback(self):
        return "On" + "Any" * self.any + self.component.name + "Removed" * self.removed

    @property
    def event_name(self):
        return self.prefix + self.callback.removeprefix("On")

    @property
    def name(self):
        return self.event_name + "Listener"

    @property
    def class_name(self):
        return self.name + "Component"

    @property
    def values(self):
        return [] if self.removed else self.component.record.fields


@dataclass
class Context:
    name: str
    components: list[Component]  # In catalog order.
    events: list[Event]

    @property
    def kinds(self):
        """Components and listener components, in index order."""
        return sorted(self.components + self.events, key=lambda kind: kind.class_name.lower())

    @property
    def running_events(self):
        """By component name, the late ones after all others; those of one component in catalog order."""
        running = [event for event in self.events if event.timing != "idle"]
        return sorted(running, key=lambda event: (event.timing == "late", event.component.name.lower()))


@dataclass
class Catalog:
    records: list[Record]
    shared: dict[str, Record]
    contexts: list[Context]

    @property
    def component_records(self):
        by_name = {c.class_name: c.record for context in self.contexts for c in context.components}
        return list(by_name.values())

    @property
    def referring_fields(self):
        """For each record that names other entries, the fields that do: ids, script calls, or records that do."""
        referring = {}
        for record in self.records + self.component_records:
            def refers(f):
                words = set(re.findall(r"\w+", ID.sub("", f.type)))
                return f.kinds or "ScriptFunction" in words or "ScriptFunctions" in words or words & referring.keys()
            if fields := [f for f in record.fields if refers(f)]:
                referring[record.name] = fields
        return referring


def parse_fields(owner, text):
    # Commas inside <...> belong to a type.
    pieces, depth = [""], 0
    for char in " ".join(text.split()):
        depth += (char == "<") - (char == ">")
        if char == "," and depth == 0:
            pieces.append("")
        else:
            pieces[-1] += char
    fields = []
    for piece in filter(None, map(str.strip, pieces)):
        match = FIELD.fullmatch(piece)
        if not match:
            raise CatalogError(f'{owner}: expected "type name", found "{piece}"')
        if match[2] and match[1] != "derived":
            raise CatalogError(f"{owner}: only a derived field says what it is worked out from")
        fields.append(Field(*match.groups()))
    return fields


def component_record(name, entry):
    suffix = "Component" if entry.get("suffix", True) else ""
    return Record(name + suffix, parse_fields(name, entry.get("fields", "")))


def parse_component(name, entry, shared):
    if unknown := set(entry) - COMPONENT_KEYS:
        raise CatalogError(f"{name}: unknown key {', '.join(sorted(unknown))}")
    for key, allowed in (("cleanup", ("remove", "destroy")), ("index", ("primary", "multi"))):
        if entry.get(key) not in (None, *allowed):
            raise CatalogError(f"{name}: {key} must be {' or '.join(allowed)}")
    if entry.get("shared", False) != (name in shared):
        raise CatalogError(f"{name}: say shared = true for the components of shared.toml, and only for those")
    record = shared.get(name) or component_record(name, entry)
    if "index" in entry and not record.fields:
        raise CatalogError(f"{name}: a flag has no field to index")
    return Component(name, record, entry.get("unique", False), entry.get("cleanup"), entry.get("index"))


def parse_context(name, entries, shared):
    context = Context(name, [], [])
    for component_name, entry in entries.items():
        component = parse_component(component_name, entry, shared)
        context.components.append(component)
        for text in entry.get("events", []):
            match = EVENT.fullmatch(text)
            if not match:
                raise CatalogError(f'{component_name}: "{text}" is not an event')
            prefix = name if component_name in shared else ""
            context.events.append(Event(component, prefix, match[1], match[2] == "any", bool(match[3])))
    return context


def load(folder: Path):
    def read(name):
        with open(folder / f"{name.lower()}.toml", "rb") as file:
            return tomllib.load(file)

    shared = {name: component_record(name, entry) for name, entry in read("shared").items()}
    contexts = [parse_context(name, read(name), shared) for name in CONTEXTS]

    components = {}
    for component in (c for context in contexts for c in context.components):
        if components.setdefault(component.name, component).record is not component.record:
            raise CatalogError(f"{component.name} is declared in two contexts: move it to shared.toml")

    records = []
    for name, entry in read("records").items():
        records.append(Record(name, parse_fields(name, entry["fields"])))
        if "alias" in entry:
            owner, alias = entry["alias"].split(".")
            components[owner].record.aliases[alias] = name
    catalog = Catalog(records, shared, contexts)
    check_ids(catalog)
    return catalog


def check_ids(catalog):
    config = next(context for context in catalog.contexts if context.name == "Config")
    known = {component.name for component in config.components} | ID_LISTS
    for record in catalog.records + catalog.component_records:
        for f in record.fields:
            for kind in (f.kinds or "").split("|"):
                if kind and kind not in known:
                    raise CatalogError(f"{record.name}.{f.name}: {kind} is no component of the configuration")
