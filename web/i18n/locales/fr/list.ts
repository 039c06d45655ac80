import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nouvelle liste',
  'list.name': 'Nom',
  'list.colour': 'Couleur',
  'list.newFolder': 'Nouveau dossier…',
  'list.privacy': 'Confidentialité',
  'list.off': 'Désactivée',
  'list.overviewTitle': 'Listes',
  'list.inbox': 'Boîte de réception',
  'list.emptyFolder': 'Aucune liste ici pour l’instant',
  'list.exportNothing': 'Cette liste n’a aucune tâche à exporter.',
  'list.exportCopied': 'Liste copiée. Collez-la dans un message ou un e-mail.',
  'list.exportIncludeDone': 'Inclure les tâches terminées',
  'list.exportDoneInPlace': 'Tâches terminées à leur place',
  'list.exportCopy': 'Copier en texte',
  'list.exportMarkdown': 'Fichier Markdown',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Exporter',
} satisfies TranslationTable;
