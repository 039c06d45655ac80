import type { TranslationTable } from '../../types';

export default {
  'several.name': 'Hoe moeten ze heten?',
  'several.namePlaceholder': 'Hoofdstuk',
  'several.nameHint': 'Een # in de naam wordt het nummer; zonder # komt het nummer aan het eind.',
  'several.howMany': 'Hoeveel?',
  'several.startAt': 'Beginnen met tellen bij',
  'several.dated': 'Over de dagen vóór een einddatum verdelen',
  'several.start': 'Begin',
  'several.finish': 'Einde',
  'several.weekdaysOnly': 'Alleen werkdagen',
  'several.noDays': 'Er zijn geen dagen om ze op te plannen. Kies een latere einddatum.',
  'several.added': { one: '{count} taak toegevoegd aan {list}.', other: '{count} taken toegevoegd aan {list}.' },
  'several.subtasksTitle': 'Meerdere subtaken toevoegen',
  'several.addSeveral': 'Meerdere toevoegen…',
  'several.addedSubtasks': { one: '{count} subtaak toegevoegd.', other: '{count} subtaken toegevoegd.' },
} satisfies TranslationTable;
