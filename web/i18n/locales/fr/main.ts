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
  'main.databaseEmpty':
    'Vos données enregistrées étaient vides : leur fichier de base de données ne contenait rien, il n’y avait donc rien à charger. Ce qui se trouvait à côté a été conservé dans le dossier « damaged-storage » du dossier de données de Quorvane, et un nouveau départ a été fait.',
  'main.databaseLogMissing':
    'Le journal des modifications récentes à côté de vos données enregistrées manquait : les dernières modifications sont peut-être perdues. Une copie des données telles que trouvées a été conservée dans le dossier « damaged-storage » du dossier de données de Quorvane ; le reste est chargé.',
  'main.recordsKeptAside': {
    one: '{count} enregistrement sauvegardé n’a pas pu être lu (sans identifiant ou endommagé) et a été laissé de côté. Les données telles que trouvées ont été mises de côté ; tout le reste est chargé et enregistré.',
    many: '{count} d’enregistrements sauvegardés n’ont pas pu être lus (sans identifiant ou endommagés) et ont été laissés de côté. Les données telles que trouvées ont été mises de côté ; tout le reste est chargé et enregistré.',
    other:
      '{count} enregistrements sauvegardés n’ont pas pu être lus (sans identifiant ou endommagés) et ont été laissés de côté. Les données telles que trouvées ont été mises de côté ; tout le reste est chargé et enregistré.',
  },
  'main.recordsNotKept': {
    one: '{count} enregistrement sauvegardé n’a pas pu être lu, et les données telles que trouvées n’ont pas pu être mises de côté. Rien n’est écrit par-dessus : les modifications faites maintenant ne sont pas enregistrées.',
    many: '{count} d’enregistrements sauvegardés n’ont pas pu être lus, et les données telles que trouvées n’ont pas pu être mises de côté. Rien n’est écrit par-dessus : les modifications faites maintenant ne sont pas enregistrées.',
    other:
      '{count} enregistrements sauvegardés n’ont pas pu être lus, et les données telles que trouvées n’ont pas pu être mises de côté. Rien n’est écrit par-dessus : les modifications faites maintenant ne sont pas enregistrées.',
  },
} satisfies TranslationTable;
