import type { TranslationTable } from '../../types';

export default {
  'help.getInTouch': 'お問い合わせ',
  'help.quorvaneIsMadeByOnePerson': 'Quorvane はすべてのメッセージを読む一人の開発者が作っています。',
  'help.stepByStepGuideToEvery': 'すべての機能の手順ガイドです。',
  'help.openGuide': 'ガイドを開く',
  'help.gotASuggestion': 'ご提案はありますか?',
  'help.gotASuggestionSub': '{email} に送ってください。すべてのアイデアに目を通します。',
  'help.sendAnIdea': 'アイデアを送る',
  'help.suggestionSubject': 'Quorvane への提案 ({os}, {appVersion})',
  'help.suggestionBody': 'Quorvane をもっと良くするには何が必要ですか?',
  'help.emailUsHint': '質問や問題: {email}',
  'help.writeToUs': 'メールを書く',
  'help.copyAddress': 'アドレスをコピー',
  'help.addressCopied': 'アドレスをコピーしました',
} satisfies TranslationTable;
