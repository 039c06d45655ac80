import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Connecté',
  'main.signInFailed': 'Échec de la connexion ({authError})',
  'main.cannotSave': 'Vos modifications ne peuvent pas être enregistrées pour le moment. Laissez Quorvane ouvert : il continue d’essayer.',
  'main.workAtRisk': 'L’enregistrement échoue sans cesse : les modifications faites depuis peuvent être perdues. Téléchargez une copie de vos données pour les garder ; Quorvane continue d’essayer.',
  'main.closeUnsaved': 'Vos dernières modifications ne sont pas encore enregistrées. Fermer Quorvane quand même et les perdre ?',
  'main.dataKeptAside': 'Certaines données enregistrées n’ont pas pu être lues. Elles ont été mises de côté, et vos modifications sont enregistrées.',
  'main.dataNotSaved': 'Vos données enregistrées n’ont pas pu être ouvertes. Rien n’est écrit par-dessus, donc les modifications faites maintenant ne sont pas enregistrées.',
  'main.databaseKeptAside':
    'Vos données enregistrées n’ont pas pu être ouvertes. Elles sont conservées intactes dans le dossier « damaged-storage » du dossier de données de Quorvane, et un nouveau départ a été pris : vos modifications sont enregistrées.',
} satisfies TranslationTable;
