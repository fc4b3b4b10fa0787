#!/usr/bin/env python3
"""Writes the typed layer of the entity contexts from the component catalogs.

Usage: generate_entities.py CATALOG_FOLDER OUTPUT_FOLDER

A file whose text has not changed is left alone, so that nothing is rebuilt for it.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

import entity_catalog
from entity_catalog import Event, lower_first, upper_first


def source(purpose, includes, body, header=True):
    """A whole C++ file."""
    lines = [f"// {purpose}", "// Generated from src/entities/catalog by tools/generate_entities.py: edit those."]
    lines += ["#pragma once"] * header + [""]
    lines += [f"#include {name}" if name.startswith("<") else f'#include "{name}"' for name in includes]
    return "\n".join([*lines, "", "namespace kivo {", "", *body, "", "}  // namespace kivo", ""])


@dataclass
class Method:
    result: str
    name: str
    parameters: str
    body: str
    const: bool = False
    inline: bool = False
    last_default: str = ""

    def declaration(self):
        head = f"  {self.result} {self.name}({self.parameters}{self.last_default}){' const' * self.const}"
        return f"{head} {{ {self.body} }}" if self.inline else f"{head};"

    def definition(self, owner):
        return f"{self.result} {owner}::{self.name}({self.parameters}){' const' * self.const} {{\n  {self.body}\n}}\n"


def declarations(families):
    return [line for family in families for line in ["", *(method.declaration() for method in family)]]


def definitions(owner, families):
    return [method.definition(owner) for family in families for method in family if not method.inline]


def index_of(context, kind):
    return f"{context.name}ComponentsLookup::{kind.name}"


def argument_name(field):
    return "new" + upper_first(field.name)


def parameters_of(component):
    return ", ".join(f"{field.cpp_type} {argument_name(field)}" for field in component.arguments)


def passed_on(field):
    return argument_name(field) if field.small else f"std::move({argument_name(field)})"


# --- Entities


def flag_methods(context, flag):
    index = index_of(context, flag)
    return [
        Method("bool", f"is{flag.name}", "", f"return HasComponent({index});", const=True, inline=True),
        Method("void", f"set{flag.name}", "bool value", f"SetFlag({index}, value);", inline=True),
    ]


def slot_methods(context, kind, class_name):
    index = index_of(context, kind)
    read = f"return Get<{class_name}>({index});"
    return [
        Method(f"{class_name}&", lower_first(kind.name), "", read, const=True, inline=True),
        Method("bool", f"has{kind.name}", "", f"return HasComponent({index});", const=True, inline=True),
        Method("void", f"Remove{kind.name}", "", f"RemoveComponent({index});"),
    ]


def data_methods(context, component):
    index, name = index_of(context, component), component.name
    fields = ", ".join("{}" if f.role == "internal" else passed_on(f) for f in component.record.fields)
    value = f"{component.class_name}{{{fields}}}"
    return slot_methods(context, component, component.class_name) + [
        Method("void", f"Add{name}", parameters_of(component), f"Add({index}, {value});"),
        Method("void", f"Replace{name}", parameters_of(component), f"Replace({index}, {value});"),
        Method("void", f"Notify{name}Changed", "", f"NotifyChanged({index});"),
    ]


def listener_methods(context, event):
    name, place = event.name, f"*this, {index_of(context, event)}"
    one, several = f"Listener<I{name}> value", f"std::initializer_list<Listener<I{name}>> newValue"
    return slot_methods(context, event, "ListenerList") + [
        Method("void", f"Add{name}", one, f"ListenerList::Register({place}, value);"),
        Method("void", f"Add{name}", several, f"ListenerList::Add({place}, {{newValue.begin(), newValue.end()}});"),
        Method("void", f"Replace{name}", several,
               f"ListenerList::Replace({place}, {{newValue.begin(), newValue.end()}});"),
        Method("void", f"Remove{name}", f"const I{name}* value, bool removeComponentWhenEmpty",
               f"ListenerList::Deregister({place}, value, removeComponentWhenEmpty);", last_default=" = true"),
        Method("void", f"TryRemove{name}", f"const I{name}* value", f"ListenerList::TryDeregister({place}, value);"),
        Method("Subscription", f"Subscribe{event.event_name}", one, f"return Subscription({place}, value);"),
    ]


def reference_methods(context, referring):
    cases = [f"case {index_of(context, c)}: return {lower_first(c.name)}().VisitReferences(visit);"
             for c in context.components if c.class_name in referring]
    if not cases:
        return []
    body = "\n    ".join(["switch (index) {", *cases, "default: return;"]) + "\n  }"
    return [Method("void", "VisitReferences", "int index, ReferenceVisitor& visit", body, const=True)]


def entity_families(context, referring):
    components = [(flag_methods if c.is_flag else data_methods)(context, c) for c in context.components]
    listeners = [listener_methods(context, event) for event in context.events]
    references = reference_methods(context, referring)
    return components + listeners + [references] * bool(references)


def entity_header(context, referring):
    name, kinds = context.name, context.kinds
    return source(
        f"The entity of the {name.lower()} context, and the indices of its components.",
        ["<initializer_list>", "ecs/listeners.h", "entities/components.h", "entities/listeners.h"],
        [
            f"struct {name}ComponentsLookup {{",
            *(f"  static constexpr int {kind.name} = {index};" for index, kind in enumerate(kinds)),
            "",
            f"  static constexpr int TotalComponents = {len(kinds)};",
            "};",
            "",
            f"class {name}Entity final : public Entity {{",
            f"  friend class ContextOf<{name}Entity>;",
            f"  {name}Entity() = default;",
            "",
            " public:",
            *declarations(entity_families(context, referring))[1:],
            "};",
        ],
    )


# --- Contexts


def unique_methods(context, component):
    index, name, entity = index_of(context, component), component.name, f"{context.name}Entity"
    found = f"return static_cast<{entity}*>(FindUnique({index}));"
    find = Method(f"{entity}Ref", f"{lower_first(name)}Entity", "", found)
    present = f"return FindUnique({index}) != nullptr;"
    if component.is_flag:
        return [
            find,
            Method("bool", f"is{name}", "", present),
            Method("void", f"set{name}", "bool value", f"SetUniqueFlag({index}, value);"),
        ]

    def holder(how):
        return f"static_cast<{entity}&>({how}Unique({index}))"

    parameters, arguments = parameters_of(component), ", ".join(map(passed_on, component.arguments))
    return [
        find,
        Method(f"{component.class_name}&", lower_first(name), "", f"return {holder('Get')}.{lower_first(name)}();"),
        Method("bool", f"has{name}", "", present),
        Method(f"{entity}&", f"Set{name}", parameters,
               f"auto& entity = {holder('Create')};\n  entity.Add{name}({arguments});\n  return entity;"),
        Method("void", f"Replace{name}", parameters, f"{holder('GetOrCreate')}.Replace{name}({arguments});"),
        Method("void", f"Remove{name}", "", f"GetUnique({index}).Destroy();"),
    ]


def index_class(context, component):
    key = component.record.fields[0]
    return f"{upper_first(component.index)}EntityIndex<{context.name}Entity, {key.cpp_type}>"


def index_lookup(context, component):
    key = component.record.fields[0]
    result, verb = ("EntityRef", "GetEntity") if component.index == "primary" else ("Group", "GetEntities")
    parameter = f"{'std::string_view' if key.type == 'string' else key.cpp_type} {key.name}"
    index = f'static_cast<{index_class(context, component)}&>(GetEntityIndex("{component.name}"))'
    body = f"return {index}.{verb}({key.name});"
    return Method(context.name + result, f"{verb}With{component.name}", parameter, body)


def index_registration(context, component):
    key = f"entity.{lower_first(component.name)}().{component.record.fields[0].name}"
    return (
        f"  AddEntityIndex(std::make_unique<{index_class(context, component)}>(\n"
        f'      "{component.name}", {context.name}Matcher::{component.name},\n'
        f"      [](const {context.name}Entity& entity, auto& keys) {{ keys.assign(1, {key}); }}));"
    )


def context_families(context):
    lookups = [[index_lookup(context, c)] for c in context.components if c.index]
    return lookups + [unique_methods(context, c) for c in context.components if c.unique]


def context_header(context):
    name = context.name
    return source(
        f"The {name.lower()} context, with its matchers, index look-ups and unique components.",
        ["<string_view>", "ecs/context.h", f"entities/{name.lower()}_entity.h"],
        [
            f"struct {name}Matcher : Matchers<{name}Entity> {{",
            *(f"  static constexpr Matcher<{name}Entity> {k.name}{{{index_of(context, k)}}};" for k in context.kinds),
            "};",
            "",
            f"class {name}Context final : public ContextOf<{name}Entity> {{",
            " public:",
            f"  {name}Context();",
            *declarations(context_families(context)),
            "};",
        ],
    )


def ops_of(kind):
    if isinstance(kind, Event):
        return "&ListenerList::kOps"
    return "nullptr" if kind.is_flag else f"&kComponentOps<{kind.class_name}>"


def context_source(context, referring):
    name = context.name
    return source(
        f"The accessors and tables of the {name.lower()} context.",
        [f"entities/{name.lower()}_context.h", "ecs/component_ops.h", "ecs/entity_index.h"],
        [
            f"constexpr ComponentKind k{name}Kinds[] = {{",
            *(f'    {{"{kind.name}", {ops_of(kind)}}},' for kind in context.kinds),
            "};",
            # Not constexpr: under the sanitizers the compiler will not compare the ops' addresses at compile time.
            f'const ContextInfo k{name}Info{{"{name}", k{name}Kinds}};',
            "",
            f"{name}Context::{name}Context() : ContextOf(k{name}Info) {{",
            *(index_registration(context, c) for c in context.components if c.index),
            "}",
            "",
            *definitions(f"{name}Context", context_families(context)),
            *definitions(f"{name}Entity", entity_families(context, referring)),
        ],
        header=False,
    )


# --- Components and records


def has_post_load(record):
    return any(field.role == "derived" for field in record.fields)


def struct(record, referring):
    if not record.fields:
        return [f"struct {record.name} {{}};", ""]
    lines = [f"struct {record.name} {{"]
    lines += [f"  using {alias} = kivo::{target};" for alias, target in record.aliases.items()]
    for field in record.fields:
        remark = f"  // {field.role}" if field.role else ""
        lines.append(f"  {field.cpp_type} {field.name}{{{field.default or ''}}};{remark}")
    if any("GameEntityRef" in field.cpp_type for field in record.fields):
        lines += ["", "  static constexpr bool kHoldsEntities = true;  // let go of when removed"]
    lines += ["", f"  static void Describe(Class<{record.name}>& c);"]
    lines += ["  void OnDeserializedMethod();"] * has_post_load(record)
    lines += ["  void VisitReferences(ReferenceVisitor& visit) const;  // the fields that name other entries"] * (
        record.name in referring)
    return lines + ["};", ""]


def field_description(owner, field):
    arguments = f'"{field.name}", &{owner}::{field.name}'
    if field.is_reference:
        return f'  DescribeReference(c, {arguments}, "{field.type.removeprefix("ref<").removesuffix(">")}");'
    return f"  c.Field({arguments});"


def description(record):
    name = record.name
    lines = [f"void {name}::Describe(Class<{name}>& c) {{"]
    lines += [field_description(name, field) for field in record.fields if field.stored]
    lines += [f"  c.AfterRead(&{name}::OnDeserializedMethod);"] * has_post_load(record)
    return lines + ["}", ""]


def reference_visit(record, fields):
    lines = [f"void {record.name}::VisitReferences(ReferenceVisitor& visit) const {{"]
    for f in fields:
        kinds = f', "{f.kinds}"' if f.kinds else ""
        lines.append(f'  visit("{f.file_name}", {f.name}{kinds});')
    return lines + ["}", ""]


def entity_concept(name, record):
    member = f"{lower_first(name)}()" if record.fields else f"is{name}()"
    return f"template <class E>\nconcept I{name}Entity = requires(E& entity) {{ entity.{member}; }};"


def components_header(catalog):
    return source(
        "Every component that is not a list of listeners, and the records that they hold.",
        ["entities/records/field_types.h"],
        [
            "class ReferenceVisitor;",
            "",
            *(line for record in catalog.records + catalog.component_records
              for line in struct(record, catalog.referring_fields)),
            "// The entities of every context that holds a shared component.",
            *(entity_concept(name, record) for name, record in catalog.shared.items()),
        ],
    )


def components_source(catalog):
    records = [record for record in catalog.records + catalog.component_records if record.fields]
    referring = catalog.referring_fields
    return source(
        "The JSON forms of components and records, and the fields that name other entries.",
        ["entities/components.h", "core/class.h", "engine/motion/easing.h", "entities/records/reference_json.h",
         "entities/records/reference_visitor.h"],
        [
            *(line for record in records for line in description(record)),
            *(line for record in records if record.name in referring
              for line in reference_visit(record, referring[record.name])),
        ],
        header=False,
    )


# --- Change events and cleanup


def listener_interface(context, event):
    values = (f"{f.cpp_type} {f.name}" if f.small else f"const {f.cpp_type}& {f.name}" for f in event.values)
    parameters = ", ".join([f"{context.name}Entity& entity", *values])
    return (
        f"class I{event.name} {{\n public:\n  virtual void {event.callback}({parameters}) = 0;\n\n"
        f" protected:\n  ~I{event.name}() = default;\n}};\n"
    )


def listeners_header(catalog):
    return source(
        "The listener interface of every change event.",
        ["entities/records/field_types.h"],
        [
            *(f"struct {record.name};" for record in catalog.records),
            "",
            *(listener_interface(context, event) for context in catalog.contexts for event in context.events),
        ],
    )


def event_row(context, event):
    arguments = ", ".join([f"static_cast<{context.name}Entity&>(entity)", *(f"c.{f.name}" for f in event.values)])
    lines = [
        f'    {{"{event.event_name}EventSystem", {index_of(context, event.component)}, {index_of(context, event)},',
        f"     EventTarget::{'Any' if event.any else 'Self'}, GroupEvent::{'Removed' if event.removed else 'Added'},",
        f"     [](void* listener, Entity& entity, const void*{' values' * bool(event.values)}) {{",
    ]
    if event.values:
        lines.append(f"       const auto& c = *static_cast<const {event.component.class_name}*>(values);")
    lines.append(f"       static_cast<I{event.name}*>(listener)->{event.callback}({arguments});")
    return "\n".join([*lines, "     }},"])


def cleanup_row(context, component):
    name = f"{upper_first(component.cleanup)}{component.name}{context.name}System"
    action = "DestroyEntity" if component.cleanup == "destroy" else "RemoveComponent"
    return f'    {{"{name}", {index_of(context, component)}, CleanupAction::{action}}},'


def features(catalog):
    """(context, base class, row type, rows) for each generated group of systems."""
    for context in catalog.contexts:
        events = [event_row(context, event) for event in context.running_events]
        cleanups = [cleanup_row(context, c) for c in context.components if c.cleanup]
        if events:
            yield context.name, "EventSystems", "ChangeEvent", events
        if cleanups:
            yield context.name, "CleanupSystems", "CleanupRule", cleanups


def features_header(catalog):
    return source(
        "The groups of systems that deliver change events and clean up at the end of a frame.",
        ["ecs/cleanup_system.h", "ecs/event_system.h", "entities/fwd.h"],
        [
            f"class {name}{base} final : public {base} {{\n"
            f" public:\n  explicit {name}{base}(Contexts& contexts);\n}};\n"
            for name, base, _, _ in features(catalog)
        ],
    )


def features_source(catalog):
    body = []
    for name, base, row_type, rows in features(catalog):
        body += [f"constexpr {row_type} k{name}{base}[] = {{", *rows, "};", ""]
        body += [f"{name}{base}::{name}{base}(Contexts& contexts)"]
        body += [f"    : {base}(contexts.{name.lower()}(), k{name}{base}) {{}}", ""]
    includes = ["entities/features.h", "entities/contexts.h"]
    return source("The change events and cleanup rules, in the order in which they run.", includes, body, header=False)


def forward_header(catalog):
    body = ["class Contexts;", "class Context;"]
    body += [f"template <class E>\nclass {name};" for name in ("ContextOf", "EntityList", "Group")]
    for name in (context.name for context in catalog.contexts):
        body += ["", f"class {name}Context;", f"class {name}Entity;"]
        for alias, template in (("EntityRef", "EntityRef"), ("Entities", "EntityList"), ("Group", "Group")):
            body.append(f"using {name}{alias} = {template}<{name}Entity>;")
    return source("The names of the contexts and entities, and their handles.", ["ecs/entity_ref.h"], body)


def files(catalog):
    yield "fwd.h", forward_header(catalog)
    yield "components.h", components_header(catalog)
    yield "components.cpp", components_source(catalog)
    yield "listeners.h", listeners_header(catalog)
    yield "features.h", features_header(catalog)
    yield "features.cpp", features_source(catalog)
    for context in catalog.contexts:
        stem = context.name.lower()
        yield f"{stem}_entity.h", entity_header(context, catalog.referring_fields)
        yield f"{stem}_context.h", context_header(context)
        yield f"{stem}_context.cpp", context_source(context, catalog.referring_fields)


def main(catalog_folder, output_folder):
    try:
        catalog = entity_catalog.load(catalog_folder)
    except entity_catalog.CatalogError as error:
        sys.exit(f"{catalog_folder}: error: {error}")
    output_folder.mkdir(parents=True, exist_ok=True)
    for name, text in files(catalog):
        path = output_folder / name
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
