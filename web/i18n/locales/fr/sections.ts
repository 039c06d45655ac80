import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tâches',
  'sections.show': 'Afficher {name}',
  'sections.hide': 'Masquer {name}',
  'sections.options': 'Options de {name}',
  'sections.rename': 'Renommer',
  'sections.addBelow': 'Ajouter une section en dessous',
  'sections.delete': 'Supprimer la section',
  'sections.deleteQuestion': 'Supprimer « {name} » ?',
  'sections.deleteBody': 'Ses tâches restent dans la liste, sans section.',
  'sections.empty': 'Aucune tâche. Faites-en glisser une ici.',
  'sections.namePlaceholder': 'Nom de la section',
  'sections.nameLabel': 'Nom de la section',
  'sections.deleteTitle': 'Supprimer « {name} » ?',
} satisfies TranslationTable;
