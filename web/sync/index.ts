export { mergeEntity, sameValue } from './merge';
