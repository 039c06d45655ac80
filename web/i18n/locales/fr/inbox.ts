import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Ajouter des tâches par e-mail',
  'inbox.summary': 'Transférez un e-mail à votre adresse privée : il devient une tâche sur vos appareils. Il est scellé avec votre clé dès son arrivée.',
  'inbox.turnOn': 'Activer',
  'inbox.offHint': 'Vous obtenez une adresse à vous ; seuls vos appareils peuvent lire ce qui y est envoyé.',
  'inbox.needsKeys': "Déverrouillez d'abord votre clé de chiffrement sur cet appareil.",
  'inbox.turnOnTitle': 'Activer la boîte de réception e-mail ?',
  'inbox.turnOnConfirm': "Les e-mails envoyés à votre adresse attendent, scellés, sur le service jusqu'à ce qu'un de vos appareils en fasse une tâche.",
  'inbox.copy': 'Copier',
  'inbox.copied': 'Copié',
  'inbox.landsIn': 'Les tâches arrivent dans',
  'inbox.inboxList': 'Boîte de réception',
  'inbox.howItWorks':
    "L'objet devient la tâche et se lit comme un texte saisi : dates, étiquettes et listes fonctionnent. Le texte de l'e-mail va dans les notes. Jusqu'à {perTask} pièces jointes de {size} chacune, {perDay} e-mails par jour.",
  'inbox.privacy': "Le service ne peut pas lire vos e-mails : ils sont scellés avec votre clé à l'arrivée. Un e-mail qu'aucun appareil ne récupère est supprimé après {days} jours.",
  'inbox.regenerate': 'Nouvelle adresse',
  'inbox.regenerateConfirm': "Créer une nouvelle adresse ? L'ancienne cesse aussitôt de fonctionner.",
  'inbox.turnOff': 'Désactiver',
  'inbox.turnOffConfirm': "Désactiver la boîte de réception e-mail ? Les e-mails envoyés à l'adresse n'arriveront plus.",
  'inbox.turnOffConfirmPending': {
    one: 'Désactiver la boîte de réception e-mail ? {n} e-mail attend encore et sera perdu.',
    many: 'Désactiver la boîte de réception e-mail ? {n} e-mails attendent encore et seront perdus.',
    other: 'Désactiver la boîte de réception e-mail ? {n} e-mails attendent encore et seront perdus.',
  },
  'inbox.failed': "Cela n'a pas fonctionné. Réessayez plus tard.",
  'inbox.noSubject': '(sans objet)',
  'inbox.fromLine': 'De : {from}',
  'inbox.taskAddedFromEmail': 'Tâche ajoutée depuis un e-mail : {title}',
  'inbox.open': 'Ouvrir',
  'inbox.address': 'Votre adresse de réception',
} satisfies TranslationTable;
