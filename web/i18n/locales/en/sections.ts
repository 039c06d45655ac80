import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tasks',
  'sections.show': 'Show {name}',
  'sections.hide': 'Hide {name}',
  'sections.options': 'Options for {name}',
  'sections.rename': 'Rename',
  'sections.addBelow': 'Add section below',
  'sections.delete': 'Delete section',
  'sections.deleteQuestion': 'Delete “{name}”?',
  'sections.deleteBody': 'Its tasks stay in the list, without a section.',
  'sections.empty': 'No tasks. Drag one here.',
  'sections.namePlaceholder': 'Section name',
  'sections.nameLabel': 'Section name',
} satisfies TranslationTable;
