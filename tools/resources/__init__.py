"""The resource build. Each kind of source is a module, listed in builder.KINDS, that has:

SUFFIX                      the ending of its sources' names
USES                        optional: further modules whose code decides what make() gives
read(source)                the (name, recipe) pairs of one Source; a recipe is plain data that says all about its file
plan(recipes, catalogue)    optional: {file: recipe} from {name: recipe}, for kinds that merge their sources
link(recipe, catalogue)     optional: the recipe completed with what it needs to know of other sources
make(recipe)                the file's bytes; called only when the recipe or the module has changed

Any of them raises SourceError to fail the build; the builder adds the names of the source and the file.
"""
