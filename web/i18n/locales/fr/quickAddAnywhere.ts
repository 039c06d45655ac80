import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Ajouter une tâche…',
  'quickAddAnywhere.footer': 'Entrée pour ajouter, Échap pour fermer',
  'quickAddAnywhere.group': 'Clavier',
  'quickAddAnywhere.setting': 'Ajouter une tâche depuis n’importe où',
  'quickAddAnywhere.hint': 'Appuyez sur {keys} dans n’importe quelle application pour ajouter une tâche sans ouvrir Quorvane.',
  'quickAddAnywhere.wayland': 'Wayland ne laisse aucune application prendre un raccourci global. Ajoutez-en un dans les réglages clavier de votre bureau qui lance cette commande :',
  'quickAddAnywhere.keys': 'Raccourci',
  'quickAddAnywhere.recording': 'Appuyez sur les nouvelles touches…',
  'quickAddAnywhere.change': 'Modifier',
  'quickAddAnywhere.useDefault': 'Utiliser {keys}',
  'quickAddAnywhere.recordingHintPc': 'Appuyez sur les touches voulues, par exemple Ctrl+Alt+N. Échap annule.',
  'quickAddAnywhere.reserved': '{keys} appartient au système. Choisissez d’autres touches.',
  'quickAddAnywhere.needsModifierPc': 'Utilisez deux touches de modification avec une touche, par exemple Ctrl+Alt+N, ou Ctrl avec Espace.',
  'quickAddAnywhere.unsupported': 'Cette touche ne peut pas faire partie du raccourci. Essayez une lettre, un chiffre ou Espace.',
  'quickAddAnywhere.taken': '{keys} est déjà utilisé par une autre application. Choisissez d’autres touches.',
  'quickAddAnywhere.systemMac': 'Le système n’a pas autorisé ce raccourci. Choisissez d’autres touches.',
  'quickAddAnywhere.failed': 'Quorvane n’a pas pu prendre {keys} comme raccourci. Choisissez d’autres touches.',
  'quickAddAnywhere.command': 'Commande qui ouvre l’ajout rapide',
  'quickAddAnywhere.copy': 'Copier',
  'quickAddAnywhere.copied': 'Copié',
} satisfies TranslationTable;
