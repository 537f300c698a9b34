#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Strings cross as UTF-16, because JNI's own UTF-8 is a dialect that mangles four-byte characters. What is no character
// arrives as a replacement mark.
namespace bonbon::jni {

// A local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);
// Null gives empty text.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace bonbon::jni
