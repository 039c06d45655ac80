import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'Le mode strict n’est pas activé',
  'keys.noRecoveryCode': 'Ce compte n’a pas de code de récupération',
  'keys.thatWasADifferentAccount': 'Cette connexion concernait un autre compte, rien n’a donc changé.',
  'keys.confirmedNowChange': 'Confirmé. Vous pouvez maintenant modifier le réglage de chiffrement.',
  'keys.confirmItsYou': 'Confirmez que c’est vous',
  'keys.confirmBanner': 'Reconnectez-vous avec le même compte pour confirmer ce changement.',
  'keys.confirmItsYouFirst': 'Pour modifier ceci, confirmez d’abord que c’est vous : reconnectez-vous, puis réessayez.',
  'keys.unlockFirst': 'Déverrouillez d’abord',
  'keys.noKeyRecord': 'Aucun enregistrement de clé',
  'keys.thatRecoveryCodeIsNotRight': 'Ce code de récupération n’est pas correct.',
  'keys.thatPassphraseIsNotRight': 'Cette phrase secrète n’est pas correcte.',
  'keys.serverKeyDiffers': 'Le service propose une autre clé que celle que connaît cet appareil. Cet appareil continue d’utiliser la sienne.',
  'keys.itemsCouldNotBeDecrypted': {
    one: '{count} élément n’a pas pu être déchiffré. La synchronisation le redemandera.',
    many: '{count} d’éléments n’ont pas pu être déchiffrés. La synchronisation les redemandera.',
    other: '{count} éléments n’ont pas pu être déchiffrés. La synchronisation les redemandera.',
  },
  'keys.badKeyReply': 'Le service de clés a envoyé une réponse illisible.',
  'keys.itemsKeptAside': {
    one: '{count} élément de la synchronisation était endommagé et a été écarté ; tout le reste est là.',
    many: '{count} d’éléments de la synchronisation étaient endommagés et ont été écartés ; tout le reste est là.',
    other: '{count} éléments de la synchronisation étaient endommagés et ont été écartés ; tout le reste est là.',
  },
} satisfies TranslationTable;
