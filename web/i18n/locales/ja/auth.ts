import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'このサインインリンクはこのデバイスで開始されたものではありません。ここからやり直してください。',
  'auth.couldNotReadThatImage': 'その画像を読み込めませんでした',
  'auth.changePhoto': '写真を変更',
} satisfies TranslationTable;
