import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Helemaal zeker?',
  'account.absolutelySureBody': 'Alle taken, lijsten en instellingen in je account worden voorgoed verwijderd, op elk apparaat.',
  'account.deleteTypeTitle': 'Nog één controle',
  'account.deleteTypeBody': 'Typ {word} om je account te verwijderen.',
  'account.deleteTypeWord': 'VERWIJDEREN',
  'account.deleteMyAccount': 'Mijn account verwijderen',
  'account.deleteAccount': 'Account verwijderen',
  'account.signInIntro': 'Meld je aan om je taken tussen apparaten te synchroniseren. Zonder account blijft alles op deze computer.',
  'account.orEmail': 'of met e-mail',
  'account.syncErrorWith': 'Synchronisatiefout: {error}',
  'account.signedOut': 'Afgemeld',
} satisfies TranslationTable;
